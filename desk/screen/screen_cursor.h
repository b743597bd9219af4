// Where the screen shows the cursor: in an input field that waits for typing, nowhere else.
#ifndef SKIPJACK_DESK_SCREEN_SCREEN_CURSOR_H
#define SKIPJACK_DESK_SCREEN_SCREEN_CURSOR_H

#include <vector>

#include "desk/window/window.h"

namespace desk {

struct ScreenCursor {
  bool visible = false;
  int row = 0, column = 0;  // the screen cell, when visible
};

// The cursor of the top window (the last given) when that window takes typed input (it has a
// fill-in field) and its cursor cell is in its visible area and on the screen;
// hidden otherwise.
ScreenCursor InputCursor(const std::vector<const Window*>& windows);

}  // namespace desk

#endif
