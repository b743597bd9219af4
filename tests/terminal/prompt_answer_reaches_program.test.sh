#!/usr/bin/env bash
# The parameter prompt takes typing with Backspace, Del, Left, Right, Home and End and a visible
# cursor, overtyping (the program does not ask for insert mode); Enter hands the answer to the
# program as its arguments, and Esc cancels the start.
source "$(dirname "$0")/harness.sh"

# The cursor as tmux shows it: "visible row column" or "hidden".
cursor() {
  tmux_ display -p -t test:0 '#{?cursor_flag,visible #{cursor_y} #{cursor_x},hidden}'
}
# The screen cell just after the first "hello world" on the pane (columns count characters).
after_answer() {
  local row=0 line before
  while IFS= read -r line; do
    if [[ "$line" == *"hello world"* ]]; then
      before=${line%%hello world*}
      echo "$row $((${#before} + 11))"
      return
    fi
    row=$((row + 1))
  done < <(tmux_ capture-pane -p -t test:0)
}
cursor_after_answer() { [[ "$(cursor)" == "visible $(after_answer)" ]]; }

start_skipjack DESK_LAUNCH=foreground
wait_for_last_dump
[[ "$(cursor)" == hidden ]] || fail "the menu shows a cursor"

keys A S
wait_for_text "Words for the marker"
wait_for_last_dump
keys -l "hellx wxrld"
keys Home Right Right Right Right
keys -l o
keys End Left Left Left Left
keys -l o
keys End
keys -l xy
keys BSpace Left DC End
wait_for_text "hello world"
wait_until "the cursor stands after the answer" cursor_after_answer
keys Enter
expect_marker "cwd=$scratch
pane=$(pane_id)
arg=hello
arg=world"
wait_for_text "press any key to return to the menu"
keys Enter
wait_until "the prompt is gone" pane_lacks "Words for the marker"
[[ "$(cursor)" == hidden ]] || fail "the cursor stays after the prompt"

rm "$scratch/marker"
keys A S
wait_for_text "Words for the marker"
keys -l abc
keys Escape
wait_until "the prompt is gone" pane_lacks "Words for the marker"
wait_for_last_dump
[[ ! -e "$scratch/marker" ]] || fail "a cancelled prompt started the program"

keys Escape
expect_exit 0
echo PASS
