// The menu's answer to each key: moving the highlight, choosing by Enter or by an item's ID.
#ifndef SKIPJACK_DESK_MENU_KEYS_H
#define SKIPJACK_DESK_MENU_KEYS_H

#include <cstdint>

#include "desk/field_table.h"
#include "desk/key_script.h"

namespace desk {

struct MenuState {
  int selected = -1;  // the highlighted field (index into the table's entries)
  char pending = 0;   // the first ID character typed, 0 for none
};

struct MenuOutcome {
  enum class Kind { kWait, kSelect, kEmpty };
  Kind kind = Kind::kWait;
  int field = 0;  // for kSelect: the field number, 1-based position in the table
};

// Applies one key: Up and Down move among the item fields without wrapping, Home and End go to
// the first and last, Enter selects the highlighted field, Esc gives an empty read, and two
// characters that make an item's ID (letter case ignored) select it. A first character that
// starts no ID is ignored; a second that completes none drops both. Other keys do nothing.
MenuOutcome MenuKey(const FieldTable& table, MenuState& state, const KeyEvent& event);

}  // namespace desk

#endif
