// Finding the select field under a mouse click, and choosing it.
#include "desk/menu_click.h"

namespace desk {

int ClickedSelectField(const Window& window, int row, int column) {
  // The screen cell is made relative to the window's top left corner; a cell outside the visible
  // rows and columns matches nothing.
  int visibleRow = row - window.row, visibleColumn = column - window.column;
  if (visibleRow < 0 || visibleRow >= window.visibleRows || visibleColumn < 0 ||
      visibleColumn >= window.visibleColumns) {
    return -1;
  }
  // The origin is the buffer cell shown at the window's top left, so adding it turns the visible
  // cell into a buffer cell.
  int bufferRow = window.originRow + visibleRow;
  int bufferColumn = window.originColumn + visibleColumn;
  const auto& entries = window.fields.entries;
  // Where select fields overlap, the first in table order wins.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (IsSelectField(entries[i]) && FieldCovers(entries[i], bufferRow, bufferColumn)) {
      return int(i);
    }
  }
  return -1;
}

MenuOutcome MenuClick(const Window& window, MenuState& state, const KeyEvent& click) {
  // pending is cleared before the hit test, so even a click that misses drops a typed first ID
  // character.
  state.pending = 0;
  int field = ClickedSelectField(window, click.row, click.column);
  if (field < 0) return {};
  state.selected = field;
  // The outcome numbers fields from 1, so index 3 is reported as field 4.
  return {MenuOutcome::Kind::kSelect, field + 1};
}

}  // namespace desk
