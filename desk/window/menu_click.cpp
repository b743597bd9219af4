// Finding the select field under a mouse press, and what the press does.
#include "desk/window/menu_click.h"

namespace desk {

int ClickedSelectField(const Window& window, int row, int column) {
  // The screen cell becomes an offset into the visible area. Since the frame lies outside that
  // area, a press on the frame finds no field.
  int visibleRow = row - window.row, visibleColumn = column - window.column;
  if (visibleRow < 0 || visibleRow >= window.visibleRows || visibleColumn < 0 ||
      visibleColumn >= window.visibleColumns) {
    return -1;
  }
  // Adding the origin gives the buffer cell: with the window at screen row 5 and originRow 3, a
  // press on row 7 is visible row 2, buffer row 5.
  int bufferRow = window.originRow + visibleRow;
  int bufferColumn = window.originColumn + visibleColumn;
  const auto& entries = window.fields.entries;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    // Where select rectangles overlap, the first in table order wins.
    if (IsSelectField(entries[i]) && FieldCovers(entries[i], bufferRow, bufferColumn)) {
      return int(i);
    }
  }
  return -1;
}

bool InWindow(const Window& window, int row, int column) {
  // A frame widens the window by one cell on every side.
  int frame = window.framed ? 1 : 0;
  return row >= window.row - frame && row < window.row + window.visibleRows + frame &&
         column >= window.column - frame && column < window.column + window.visibleColumns + frame;
}

ClickOutcome MenuClick(const Window& window, const KeyEvent& click) {
  bool left = click.button == MouseButton::kLeft;
  // A left press on a select field takes precedence over status mode; a right press never chooses.
  if (left) {
    int field = ClickedSelectField(window, click.row, click.column);
    if (field >= 0) return {ClickOutcome::Kind::kChoose, field};
  }
  std::uint8_t statusMode = left ? kLeftStatusMode : kRightStatusMode;
  if ((window.fields.bits & statusMode) && InWindow(window, click.row, click.column)) {
    return {ClickOutcome::Kind::kReturn, -1};
  }
  return {};
}

}  // namespace desk
