#!/usr/bin/env bash
# With standard output to a file and standard input from /dev/null, the desk draws the menu on
# the controlling terminal and reads its keys there, as full-screen programs do; the file holds
# the banner, byte for byte, and the terminal is restored at the end. A program started in the
# foreground gets the terminal as its standard input and output, and the line after it goes
# there too.
source "$(dirname "$0")/harness.sh"

menu="menu.mdf > log < /dev/null" start_skipjack DESK_LAUNCH=none
wait_for_last_dump
keys Down
wait_until "the highlight moved" grep -q "Ask for words" "$scratch/screens"
keys Escape
expect_exit 0
expect_terminal_restored
cmp -s <(printf 'SKIPJACK Version 1.2\r\n') "$scratch/log" ||
  fail "the log is not the banner: $(od -c "$scratch/log")"

# The foreground program records whether its standard input and output are terminals.
cat > "$scratch/where.sh" <<WHERE
#!/bin/sh
[ -t 0 ] && echo input=terminal >> "$scratch/where.part"
[ -t 1 ] && echo output=terminal >> "$scratch/where.part"
mv "$scratch/where.part" "$scratch/where"
WHERE
chmod +x "$scratch/where.sh"
make_dvp "$scratch/WHERE.DVP" "Where" 'C:\where.sh' " " "" ""
printf ":MENU TITLE='Terminal test'\n:ITEM ID=WH DESC=Where DVP=WHERE.DVP\n" > "$scratch/where.mdf"
menu="where.mdf > log < /dev/null" start_skipjack DESK_LAUNCH=foreground
wait_for_last_dump
keys W H
wait_for_file "$scratch/where"
[[ "$(cat "$scratch/where")" == $'input=terminal\noutput=terminal' ]] ||
  fail "the foreground program's streams are not the terminal: $(cat "$scratch/where")"
wait_for_text "[Where ended with exit status 0: press any key to return to the menu]"
keys Space
wait_for_last_dump
keys Escape
expect_exit 0
cmp -s <(printf 'SKIPJACK Version 1.2\r\n') "$scratch/log" ||
  fail "the log is not the banner: $(od -c "$scratch/log")"
echo PASS
