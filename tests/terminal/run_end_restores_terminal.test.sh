#!/usr/bin/env bash
# However the run ends, by Esc in the menu or after a fatal error box (Enter is ignored there, Esc
# removes it), the terminal is as it was before, and the banner that the program wrote before the
# screen was taken is still there above the shell's prompt.
source "$(dirname "$0")/harness.sh"

type_line "stty -g > stty.before"
wait_for_file "$scratch/stty.before"
wait_until "stty.before is written" test -s "$scratch/stty.before"
modes_unchanged() {
  rm -f "$scratch/stty.after"
  type_line "stty -g > stty.after"
  wait_until "stty.after is written" test -s "$scratch/stty.after"
  cmp -s "$scratch/stty.before" "$scratch/stty.after" || fail "the terminal's modes changed"
}
banner_above_exit() {
  pane | sed 's/ *$//' | grep -A1 -x "SKIPJACK Version 1.2" | grep -qx "exit=0"
}

start_skipjack DESK_LAUNCH=none
wait_for_last_dump
keys Escape
expect_exit 0
wait_until "the banner stands above the exit status" banner_above_exit
expect_terminal_restored
modes_unchanged

type_line clear
wait_until "the pane is cleared" pane_lacks "exit=0"
menu=no-such-menu.mdf run_skipjack DESK_LAUNCH=none
wait_for_text "Unable to read menu description file."
wait_for_last_dump
keys Enter
keys Escape
wait_for_box_answer 27
expect_exit 0
wait_until "the banner stands above the exit status" banner_above_exit
expect_terminal_restored
modes_unchanged
echo PASS
