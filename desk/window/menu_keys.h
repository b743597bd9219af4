// The select fields' answer to each key: the cursor pad moves the pointer, an entry's keys
// choose it.
#ifndef SKIPJACK_DESK_WINDOW_MENU_KEYS_H
#define SKIPJACK_DESK_WINDOW_MENU_KEYS_H

#include "desk/core/key_script.h"
#include "desk/window/field_table.h"

namespace desk {

struct MenuState {
  int pointer = -1;  // the select field pointed at (index into the entries), -1 for none
  char pending = 0;  // the first key of a two-letter choice, waiting for the second; 0 for none
};

// Applies one key (Enter and Esc are the read's own). With the cursor pad (alternate field
// processing) Up and Down move the pointer among the select fields without wrapping, Home and
// End to the first and the last; without it they do nothing. With header bit 6 a character
// chooses a select field: by its first key alone, or with the two-letter style by its first key
// and then its second, letter case ignored; a first key of 00h is the mouse's only. A first key
// that starts no entry's keys is ignored, a second that completes none drops both, and any
// other key drops a first key typed. Returns the index of the chosen field, or -1.
int MenuKey(const FieldTable& table, MenuState& state, const KeyEvent& event, bool cursorPad);

// The index of the select field pointed at to begin with: the one header byte 3 names, else
// the first select field; -1 without select fields.
int StartingPointer(const FieldTable& table);

}  // namespace desk

#endif
