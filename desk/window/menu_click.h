// A mouse press in a window whose fields take input: the select field it chooses, or the
// status-mode return it makes.
#ifndef SKIPJACK_DESK_WINDOW_MENU_CLICK_H
#define SKIPJACK_DESK_WINDOW_MENU_CLICK_H

#include "desk/core/key_script.h"
#include "desk/window/window.h"

namespace desk {

// The select field (its index in the window's field table) shown at the screen cell (row,
// column), or -1 when the cell lies outside the window's visible area or on no select field.
int ClickedSelectField(const Window& window, int row, int column);

// True when the screen cell (row, column) is one of the window's: its visible area, or its
// frame when it has one.
bool InWindow(const Window& window, int row, int column);

struct ClickOutcome {
  enum class Kind { kNothing, kChoose, kReturn };
  Kind kind = Kind::kNothing;
  int field = -1;  // for kChoose: the index of the select field chosen
};

// What a press does: a left press on a select field chooses it; otherwise a press of a button
// whose status mode the table's header sets (bit 5 left, bit 4 right) anywhere in the window
// returns at once. Any other press does nothing.
ClickOutcome MenuClick(const Window& window, const KeyEvent& click);

}  // namespace desk

#endif
