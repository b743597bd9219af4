#!/usr/bin/env bash
# With standard output to a file and standard input from /dev/null, the desk draws the menu on
# the controlling terminal and reads its keys there, as full-screen programs do; the file holds
# the banner, byte for byte, and the terminal is restored at the end.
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
echo PASS
