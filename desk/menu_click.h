// The menu's answer to a mouse click: the select field under it is chosen.
#ifndef SKIPJACK_DESK_MENU_CLICK_H
#define SKIPJACK_DESK_MENU_CLICK_H

#include "desk/key_script.h"
#include "desk/menu_keys.h"
#include "desk/window.h"

namespace desk {

// The select field (its index in the window's field table) shown at the screen cell (row,
// column), or -1 when the cell lies outside the window's visible area or on no select field.
int ClickedSelectField(const Window& window, int row, int column);

// Applies a click at the event's screen cell: a click on a select field selects it (an item, or
// the field under the title, which leaves the menu) and moves the highlight there; a click
// anywhere else does nothing. Either way a first ID character typed before it is dropped.
MenuOutcome MenuClick(const Window& window, MenuState& state, const KeyEvent& click);

}  // namespace desk

#endif
