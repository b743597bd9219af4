// Editing the cells of a fill-in field, one key at a time.
#ifndef SKIPJACK_DESK_WINDOW_FIELD_EDIT_H
#define SKIPJACK_DESK_WINDOW_FIELD_EDIT_H

#include <cstddef>
#include <string>

#include "desk/core/key_script.h"

namespace desk {

struct FieldEdit {
  std::string text;        // the field's cells, one character each: never longer or shorter
  std::size_t cursor = 0;  // the cell typing goes to, 0 to text.size() (just past the last)
  bool insert = false;     // insert mode (keyboard flag bit 2), else overtype
};

// Applies one key. A printable character overtypes the cell at the cursor, or in insert mode
// moves the cells from the cursor on one to the right when the last cell is blank (a field
// whose last cell is taken accepts no more); either way the cursor moves on. Backspace removes
// the character before the cursor and Del the one at it, the cells behind closing up with a
// blank at the end; Left and Right move by a cell, Home to the first, End just past the last
// character that is not a blank. Other keys do nothing.
void EditKey(FieldEdit& edit, const KeyEvent& event);

}  // namespace desk

#endif
