#!/usr/bin/env bash
# Started in a terminal of 79x24, one short of the screen each way, SKIPJACK shows only why it
# shows nothing else and passes over the keys typed meanwhile; at 80x25 the menu appears.
source "$(dirname "$0")/harness.sh"

tmux_ resize-window -t test:0 -x 79 -y 24
pane_is_79x24() { [[ "$(pane_size)" == 79x24 ]]; }
wait_until "the pane is 79x24" pane_is_79x24
run_skipjack DESK_LAUNCH=none
wait_for_text "SKIPJACK needs a terminal of at least 80x25; this one is 79x24"
pane_lacks "Terminal test" || fail "the menu is shown in a terminal too small for it"
keys Enter  # passed over: it would pick the highlighted item
tmux_ resize-window -t test:0 -x 80 -y 25
wait_for_last_dump
keys Escape
expect_exit 0
! grep -q '^start ' "$scratch/trace" ||
  fail "a key typed while the menu was not shown started an item"
echo PASS
