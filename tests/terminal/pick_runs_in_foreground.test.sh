#!/usr/bin/env bash
# In the foreground mode a pick runs the item's program on the terminal, in its directory with its
# parameters, and the menu comes back when it ends: picked by the item's ID, and by a mouse click.
# The program has the terminal as the shell had it: the normal screen, the cursor, no mouse reports.
# A program that is not there gives the program's error box, with the bell; only the right button
# or Esc removes it. A click on the echo field under the title does nothing; a press of the right
# button in the menu window leaves it.
source "$(dirname "$0")/harness.sh"

marker="cwd=$scratch/work
pane=$(pane_id)
arg=one
arg=two"

start_skipjack DESK_LAUNCH=foreground
wait_for_last_dump
keys m k
expect_marker "$marker"
wait_for_text "press any key to return to the menu"
expect_terminal_restored
keys Enter
wait_for_last_dump
pane_shows "Marker" || fail "the menu is not drawn again after the program"

rm "$scratch/marker"
click $(field_cell 2)
expect_marker "$marker"
wait_for_text "press any key to return to the menu"
keys Enter
wait_for_last_dump

bell_rang && fail "the bell rang before any error box"
keys N O
wait_for_text "Unable to start DESQview Program Information File"
wait_for_last_dump
wait_until "the error box rings the bell" bell_rang
# Enter and the left button are taken and ignored; the right button, the program's, removes it.
keys Enter
click 12 40
right_click 12 40
wait_for_box_answer 2
wait_until "the error box is gone" pane_lacks "Unable to start"

rm "$scratch/marker"
click $(field_cell 1)
keys m k
expect_marker "$marker"
wait_for_text "press any key to return to the menu"
keys Enter
wait_for_last_dump

rm "$scratch/marker"
right_click $(field_cell 2)
expect_exit 0
[[ ! -e "$scratch/marker" ]] || fail "the right press started the item under it"
expect_terminal_restored
echo PASS
