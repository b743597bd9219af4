#!/usr/bin/env bash
# In the foreground the end line names the program by its title as text: escape sequences, BEL,
# a format job and code page 437 letters in the title reach the terminal as UTF-8 characters,
# with no byte below 20h but the line's own CR LF; the terminal's title stays and no bell rings.
# The menu's own texts, drawn by the desk, are text as well.
source "$(dirname "$0")/harness.sh"

cp "$scratch/MARK.DVP" "$scratch/TITLE.DVP"
put_title "$scratch/TITLE.DVP" $'\e]0;PWNED\a\e[2J#(x)\x82\x9c'
{
  echo ":MENU"
  echo "TITLE='Terminal test'"
  echo ":ITEM ID=TI DESC='"$'\e]2;MENU\a'" item' DVP=TITLE.DVP PARM='one' PATH=C:\\work"
} > "$scratch/title.mdf"
menu=title.mdf
line=$'\r\n[←]0;PWNED•←[2J#(x)é£ ended with exit status 0: press any key to return to the menu]'

# Every byte the pane's programs write to the terminal goes to the file output too.
tmux_ pipe-pane -O -t test:0 "cat > '$scratch/output'"
pane_title() { tmux_ display -p -t test:0 '#{pane_title}'; }
title_before=$(pane_title)
output_holds_line() { [[ "$(cat "$scratch/output")" == *"$line"* ]]; }

start_skipjack DESK_LAUNCH=foreground
wait_for_last_dump
pane_shows "←]2;MENU• item" || fail "the item's text is not drawn as text"
keys T I
expect_marker "cwd=$scratch/work
pane=$(pane_id)
arg=one"
wait_until "the end line reaches the terminal as text" output_holds_line
wait_for_text "[←]0;PWNED•←[2J#(x)é£ ended with exit status 0"
[[ "$(pane_title)" == "$title_before" ]] || fail "the terminal's title is now \"$(pane_title)\""
bell_rang && fail "the title rang the bell"
keys Enter
wait_for_last_dump
keys Escape
expect_exit 0
echo PASS
