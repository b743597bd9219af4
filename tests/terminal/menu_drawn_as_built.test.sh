#!/usr/bin/env bash
# The terminal shows the desk's screen as built, cell for cell: the menu's frame, title band and
# items where the program placed them; a larger terminal shows it in its middle.
source "$(dirname "$0")/harness.sh"

start_skipjack DESK_LAUNCH=none
wait_for_last_dump
for text in "Terminal test" "Marker" "MK" "Ask for words" "AS" "Missing program" "NO"; do
  pane_shows "$text" || fail "the menu lacks \"$text\""
done

# 100x31: the 80x25 screen stands 10 columns and 3 rows in, blank around it.
centred_dump() {
  printf '\n\n\n'
  last_dump | sed 's/^./          &/'
  printf '\n\n\n'
}
pane_is_centred_dump() {
  [[ "$(tmux_ capture-pane -p -t test:0 | sed 's/ *$//')" == "$(centred_dump)" ]]
}
tmux_ resize-window -t test:0 -x 100 -y 31
wait_until "the screen stands in the middle of the 100x31 terminal" pane_is_centred_dump

keys Escape
expect_exit 0
echo PASS
