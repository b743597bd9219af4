#!/usr/bin/env bash
# A program's window stays after the program ends, with its last output, unless its program
# information file closes on exit (byte 17Ch): in tmux the window remains, named after the
# file's title; in the foreground the end line waits for a key only for a window that stays.
source "$(dirname "$0")/harness.sh"

cp "$scratch/MARK.DVP" "$scratch/CLOSE.DVP"
put "$scratch/CLOSE.DVP" 2 "$(printf '%-30s' Closer)"
put "$scratch/CLOSE.DVP" 380 $'\x01'
cat > "$scratch/close.mdf" <<'MENU'
:MENU
TITLE='Terminal test'
:ITEM ID=MK DESC='Marker, stays' DVP=MARK.DVP PARM='one' PATH=C:\work
:ITEM ID=CL DESC='Marker, closes' DVP=CLOSE.DVP PARM='two' PATH=C:\work
MENU
menu=close.mdf

# The windows of the test session as "NAME DEAD" lines.
windows() { tmux_ list-windows -t test -F '#{window_name} #{pane_dead}'; }
window_gone() { ! windows | grep -q "^$1 "; }

start_skipjack
wait_for_last_dump
keys M K
wait_for_file "$scratch/marker"
grep -qx "arg=one" "$scratch/marker" || fail "the marker holds \"$(cat "$scratch/marker")\""
wait_until "the Marker window stays, its program ended" eval 'windows | grep -qx "Marker 1"'

rm "$scratch/marker"
keys C L
wait_for_file "$scratch/marker"
grep -qx "arg=two" "$scratch/marker" || fail "the marker holds \"$(cat "$scratch/marker")\""
wait_until "the Closer window is gone" window_gone Closer
windows | grep -qx "Marker 1" || fail "the Marker window is gone: $(windows)"
wait_for_last_dump
keys Escape
expect_exit 0

start_skipjack DESK_LAUNCH=foreground
wait_for_last_dump
rm "$scratch/marker"
keys C L
wait_for_file "$scratch/marker"
wait_for_last_dump
pane_lacks "press any key" || fail "the foreground waits after a program that closes on exit"

rm "$scratch/marker"
keys M K
wait_for_file "$scratch/marker"
wait_for_text "[Marker ended with exit status 0: press any key to return to the menu]"
keys Enter
wait_for_last_dump
keys Escape
expect_exit 0
expect_terminal_restored
echo PASS
