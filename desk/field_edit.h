// Editing the text of an input field, one key at a time.
#ifndef SKIPJACK_DESK_FIELD_EDIT_H
#define SKIPJACK_DESK_FIELD_EDIT_H

#include <cstddef>
#include <string>

#include "desk/key_script.h"

namespace desk {

struct FieldEdit {
  std::string text;        // as typed
  std::size_t cursor = 0;  // 0 to text.size()
  std::size_t width = 0;   // the most characters the field takes
};

enum class EditOutcome { kWait, kAccept, kCancel };

// Applies one key: a printable character is inserted at the cursor while the text is shorter
// than the width; Backspace, Del, Left, Right, Home and End edit and move; Enter accepts and
// Esc cancels the entry. Other keys do nothing.
EditOutcome EditKey(FieldEdit& edit, const KeyEvent& event);

}  // namespace desk

#endif
