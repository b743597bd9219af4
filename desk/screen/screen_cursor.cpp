// The cursor of the window that waits for typing.
#include "desk/screen/screen_cursor.h"

namespace desk {

ScreenCursor InputCursor(const std::vector<const Window*>& windows) {
  // With no windows, or when the top window has no fill-in field (FirstField gives a negative
  // index), the cursor stays hidden.
  if (windows.empty() || FirstField(windows.back()->fields, IsFillInField) < 0) return {};
  const Window& top = *windows.back();
  // The cursor is held in buffer coordinates; subtracting the origin gives the visible cell, e.g.
  // cursor row 12 with origin row 10 is visible row 2.
  int visibleRow = top.cursorRow - top.originRow;
  int visibleColumn = top.cursorColumn - top.originColumn;
  if (visibleRow < 0 || visibleRow >= top.visibleRows || visibleColumn < 0 ||
      visibleColumn >= top.visibleColumns) {
    return {};
  }
  ScreenCursor cursor{true, top.row + visibleRow, top.column + visibleColumn};
  // A window placed partly off the screen can still put a visible cell outside 80x25, so this
  // second check is needed.
  if (cursor.row < 0 || cursor.row >= kScreenRows || cursor.column < 0 ||
      cursor.column >= kScreenColumns) {
    return {};
  }
  return cursor;
}

}  // namespace desk
