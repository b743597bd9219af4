#!/usr/bin/env bash
# SIGINT (Ctrl-C at the terminal), SIGTERM and SIGHUP end the run with 128 plus the signal's
# number, the terminal restored; so does SIGTERM while a program runs in the foreground, after
# passing it on to that program. Ctrl-C in a foreground program is that program's alone. An abort
# leaves the terminal restored too.
source "$(dirname "$0")/harness.sh"

type_line "ulimit -c 0"
# skipjack started through a shell that leaves its process number in the file pid.
start_with_pid() {
  rm -f "$scratch/pid"
  start_skipjack "$@" sh -c "'echo \$\$ > pid; exec \"\$0\" \"\$@\"'"
  wait_for_file "$scratch/pid"
  wait_for_last_dump
}

start_with_pid DESK_LAUNCH=none
keys C-c
expect_exit 130
expect_terminal_restored

start_with_pid DESK_LAUNCH=none
kill -TERM "$(cat "$scratch/pid")"
expect_exit 143
expect_terminal_restored

start_with_pid DESK_LAUNCH=none
kill -HUP "$(cat "$scratch/pid")"
expect_exit 129
expect_terminal_restored

start_with_pid DESK_LAUNCH=none
kill -ABRT "$(cat "$scratch/pid")"
expect_exit 134
expect_terminal_restored

start_with_pid DESK_LAUNCH=foreground
rm -f "$scratch/waiting"
keys W T
wait_for_file "$scratch/waiting"
keys C-c
wait_for_text "press any key to return to the menu"  # the program ended
keys Enter
wait_for_last_dump  # the menu is back
rm -f "$scratch/waiting"
keys W T
wait_for_file "$scratch/waiting"
kill -TERM "$(cat "$scratch/pid")"
expect_exit 143
expect_terminal_restored
kill -0 "$(cat "$scratch/waiting")" 2>/dev/null && fail "the foreground program did not get the SIGTERM"
echo PASS
