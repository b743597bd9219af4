#!/usr/bin/env bash
# Inside tmux the launch mode is tmux unless chosen otherwise: the program opens in a new tmux
# window, in its directory with its parameters, and the menu stays live in its own.
source "$(dirname "$0")/harness.sh"

start_skipjack
wait_for_last_dump
menu_pane=$(pane_id)
keys M K
wait_for_file "$scratch/marker"
grep -qx "pane=$menu_pane" "$scratch/marker" && fail "the program ran in the menu's pane"
[[ "$(grep -v '^pane=' "$scratch/marker")" == "cwd=$scratch/work
arg=one
arg=two" ]] || fail "the marker holds \"$(cat "$scratch/marker")\""

wait_for_last_dump
keys Escape
expect_exit 0
echo PASS
