#!/usr/bin/env bash
# A terminal smaller than 80x25 shows why nothing else is shown, and takes no keys, until it is
# large enough again; then the menu is back.
source "$(dirname "$0")/harness.sh"

# The pane's lines joined by blanks: the message's words wrap at the terminal's width.
pane_shows_words() { pane | sed 's/ *$//' | tr '\n' ' ' | grep -qF -- "$1"; }

start_skipjack DESK_LAUNCH=none
wait_for_last_dump
tmux_ resize-window -t test:0 -x 60 -y 20
wait_until "the pane shows the size message" \
  pane_shows_words "SKIPJACK needs a terminal of at least 80x25; this one is 60x20"
pane_lacks "Terminal test" || fail "the menu is still shown"
keys Escape
tmux_ resize-window -t test:0 -x 80 -y 25
wait_for_last_dump  # still running: the Esc went to no one
keys Escape
expect_exit 0
echo PASS
