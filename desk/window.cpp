// Writing into a window's buffer: text, text with attributes, attribute runs, clearing.
#include "desk/window.h"

#include <algorithm>

namespace desk {

namespace {

// Keeps a window's character buffer, a row-major vector of rows times columns cells, together with
// its write cursor. Writes go through PutCharacter, which handles CR and LF, wraps lazily and
// scrolls the buffer up from the bottom row. SetBufferSize and ClearWindow fill with blanks in the
// window's current attribute and put the cursor at the top left.
bool HasCells(const Window& window) {
  return window.rows > 0 && window.columns > 0;
}

void ScrollUp(Window& window) {
  std::size_t width = std::size_t(window.columns);
  // Called only after HasCells, so width is above 0. Every row moves up one and the freed last row
  // becomes blanks.
  std::copy(window.cells.begin() + width, window.cells.end(), window.cells.begin());
  std::fill(window.cells.end() - width, window.cells.end(), Cell{' ', window.attribute});
}

void LineFeed(Window& window) {
  // On the last row the cursor stays where it is and the content scrolls instead.
  if (window.cursorRow + 1 < window.rows) {
    ++window.cursorRow;
    return;
  }
  ScrollUp(window);
}

void PutCharacter(Window& window, std::uint8_t character, std::uint8_t attribute) {
  if (!HasCells(window)) return;
  if (character == '\r') {
    window.cursorColumn = 0;
    return;
  }
  if (character == '\n') return LineFeed(window);
  // The wrap waits for the next character, so a write that fills the last row does not scroll.
  if (window.cursorColumn >= window.columns) {
    window.cursorColumn = 0;
    LineFeed(window);
  }
  *CellAt(window, window.cursorRow, window.cursorColumn) = Cell{character, attribute};
  ++window.cursorColumn;
}

}  // namespace

Window MakeWindow(const std::string& title, int rows, int columns) {
  Window window;
  window.title = title;
  SetBufferSize(window, rows, columns);
  window.visibleRows = rows;
  window.visibleColumns = columns;
  // The window is centred but kept off the top row and left column. With 10 rows it starts at row
  // (25-10)/2 = 7; with 30 rows the value -2 becomes 1.
  window.row = std::max(1, (kScreenRows - rows) / 2);
  window.column = std::max(1, (kScreenColumns - columns) / 2);
  return window;
}

Cell* CellAt(Window& window, int row, int column) {
  if (row < 0 || row >= window.rows || column < 0 || column >= window.columns) return nullptr;
  return &window.cells[std::size_t(row) * window.columns + column];
}

const Cell* CellAt(const Window& window, int row, int column) {
  // The const overload reuses the bounds check, but what it gives can only be read.
  return CellAt(const_cast<Window&>(window), row, column);
}

void SetBufferSize(Window& window, int rows, int columns) {
  window.rows = std::max(0, rows);
  window.columns = std::max(0, columns);
  // Negative sizes become 0. The blanks take the window's attribute as it is now.
  window.cells.assign(std::size_t(window.rows) * window.columns, Cell{' ', window.attribute});
  window.cursorRow = 0;
  window.cursorColumn = 0;
}

void ClearWindow(Window& window) {
  std::fill(window.cells.begin(), window.cells.end(), Cell{' ', window.attribute});
  window.cursorRow = 0;
  window.cursorColumn = 0;
}

void SetCursor(Window& window, int row, int column) {
  // The column may equal columns, which is the pending-wrap position. An empty window clamps the
  // row to 0.
  window.cursorRow = std::clamp(row, 0, std::max(0, window.rows - 1));
  window.cursorColumn = std::clamp(column, 0, window.columns);
}

void WriteText(Window& window, const std::uint8_t* text, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) PutCharacter(window, text[i], window.attribute);
}

void WriteWithAttributes(Window& window, const std::uint8_t* text, std::size_t count,
                         const std::uint8_t* attributes, std::size_t attributeCount) {
  for (std::size_t i = 0; i < count; ++i) {
    // Characters past the end of the attribute array take the window's attribute.
    PutCharacter(window, text[i], i < attributeCount ? attributes[i] : window.attribute);
  }
}

void RunAttribute(Window& window, int count, std::uint8_t attribute) {
  if (!HasCells(window)) return;
  // The attributes change while the characters stay. In a 3x10 window with the cursor at (2,5) and
  // a count of 10, cells 25 to 29 change. The position ends at 30, which gives the row min(3,2) =
  // 2 and the column 30-20 = 10, a pending wrap.
  int end = window.rows * window.columns;
  int position = window.cursorRow * window.columns + window.cursorColumn;
  for (; count > 0 && position < end; --count, ++position) {
    window.cells[std::size_t(position)].attribute = attribute;
  }
  window.cursorRow = std::min(position / window.columns, window.rows - 1);
  window.cursorColumn = position - window.cursorRow * window.columns;
}

}  // namespace desk
