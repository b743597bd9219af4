#!/usr/bin/env bash
# The echo field under the menu's title shows the first key of an item's two while the second is
# awaited, as typed; another key drops it and blanks the field; Esc leaves the menu.
source "$(dirname "$0")/harness.sh"

# The character the pane shows at the screen cell (row, column).
cell() {
  local line
  line=$(tmux_ capture-pane -p -t test:0 | sed -n "$(($1 + 1))p")
  printf '%s' "${line:$2:1}"
}
echo_cell_is() { [[ "$(cell $(field_cell 1))" == "$1" ]]; }

start_skipjack DESK_LAUNCH=none
wait_for_last_dump
echo_cell_is " " || fail "the echo field is not blank at first"
keys m
wait_until "the echo field shows m" echo_cell_is m
keys Down
wait_until "the echo field is blank again" echo_cell_is " "
keys W
wait_until "the echo field shows W" echo_cell_is W
keys Escape
expect_exit 0
grep -qx 'read 20100000 ->' "$scratch/trace" || fail "Esc did not give an empty read"
expect_terminal_restored
echo PASS
