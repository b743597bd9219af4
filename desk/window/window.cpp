// Writing into a window's buffer: text, text with attributes, runs of blanks, clearing.
#include "desk/window/window.h"

#include <algorithm>

namespace desk {

namespace {

bool HasCells(const Window& window) {
  // With an empty buffer every write does nothing, so CellAt is never dereferenced and ScrollUp
  // never runs on an empty vector.
  return window.rows > 0 && window.columns > 0;
}

void ScrollUp(Window& window) {
  // Shifts every row up by one row's width. The new last row is blanked in the current attribute,
  // not the attribute of the character being written.
  std::size_t width = std::size_t(window.columns);
  std::copy(window.cells.begin() + width, window.cells.end(), window.cells.begin());
  std::fill(window.cells.end() - width, window.cells.end(), Cell{' ', window.attribute});
}

void LineFeed(Window& window) {
  // Only the last row scrolls. The column is left alone, so LF by itself does not return to column
  // 0.
  if (window.cursorRow + 1 < window.rows) {
    ++window.cursorRow;
    return;
  }
  ScrollUp(window);
}

// A character shown as such at the cursor. The wrap waits for the next character, so a write
// that fills the last row does not scroll.
void ShowCharacter(Window& window, std::uint8_t character, std::uint8_t attribute) {
  if (!HasCells(window)) return;
  // A cursor parked at columns after filling a row wraps here. In a 3 by 4 buffer, 12 characters
  // fill it and leave the cursor at (2, 4) with no scroll; a 13th character scrolls.
  if (window.cursorColumn >= window.columns) {
    window.cursorColumn = 0;
    LineFeed(window);
  }
  *CellAt(window, window.cursorRow, window.cursorColumn) = Cell{character, attribute};
  // After a wrap the cursor is inside the buffer, so the CellAt above is never null.
  ++window.cursorColumn;
}

constexpr int kTabWidth = 8;

// A character of a write: the four control characters move the cursor, every other byte shows.
void PutCharacter(Window& window, std::uint8_t character, std::uint8_t attribute) {
  if (!HasCells(window)) return;
  switch (character) {
    case '\r':
      window.cursorColumn = 0;
      return;
    case '\n':
      return LineFeed(window);
    case '\b':
      // The column is clamped before stepping back, so from the wrap position 80 of 80 the cursor
      // goes to 79; at 0 it stays.
      window.cursorColumn = std::max(0, std::min(window.cursorColumn, window.columns) - 1);
      return;
    case '\t':
      // Column 3 goes to 8 and column 8 to 16; in a 20-column row, column 17 goes to 20, the wrap
      // position.
      window.cursorColumn =
          std::min(window.columns, (window.cursorColumn / kTabWidth + 1) * kTabWidth);
      return;
    default:
      return ShowCharacter(window, character, attribute);
  }
}

}  // namespace

Window MakeWindow(const std::string& title, int rows, int columns) {
  Window window;
  window.title = title;
  SetBufferSize(window, rows, columns);
  window.visibleRows = rows;
  window.visibleColumns = columns;
  // Row and column 1 leave row and column 0 for the frame.
  window.row = 1;
  window.column = 1;
  return window;
}

void TakeColours(Window& window, const Window& creator) {
  window.attribute = creator.attribute;
  window.logicalAttributes = creator.logicalAttributes;
  // Clearing after copying makes the blank cells take the creator's attribute.
  ClearWindow(window);
}

Cell* CellAt(Window& window, int row, int column) {
  if (row < 0 || row >= window.rows || column < 0 || column >= window.columns) return nullptr;
  // Row by row: in a 10-column buffer, (2, 3) is cell 23.
  return &window.cells[std::size_t(row) * window.columns + column];
}

const Cell* CellAt(const Window& window, int row, int column) {
  return CellAt(const_cast<Window&>(window), row, column);
}

void SetBufferSize(Window& window, int rows, int columns) {
  // Negative sizes become 0; the new cells take the current attribute.
  window.rows = std::max(0, rows);
  window.columns = std::max(0, columns);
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
  // The upper bound max(0, rows - 1) keeps the range valid for an empty buffer. The column may
  // equal columns, the wrap position.
  window.cursorRow = std::clamp(row, 0, std::max(0, window.rows - 1));
  window.cursorColumn = std::clamp(column, 0, window.columns);
}

void WriteText(Window& window, const std::uint8_t* text, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) PutCharacter(window, text[i], window.attribute);
}

void WriteWithAttributes(Window& window, const std::uint8_t* text, std::size_t count,
                         const std::uint8_t* attributes, std::size_t attributeCount) {
  // Returning early keeps text[i % count] from taking a remainder by zero.
  if (count == 0) return;
  // Text "AB" with attributes 1, 2, 3 writes A in 1, B in 2, then A again in 3.
  std::size_t total = std::max(count, attributeCount);
  for (std::size_t i = 0; i < total; ++i) {
    std::uint8_t attribute = attributeCount ? attributes[i % attributeCount] : window.attribute;
    PutCharacter(window, text[i % count], attribute);
  }
}

void WriteBlanks(Window& window, int count, std::uint8_t attribute) {
  // Blanks go straight to ShowCharacter, so they wrap and scroll but never act as control
  // characters; a count of 0 or less writes nothing.
  for (int i = 0; i < count; ++i) ShowCharacter(window, ' ', attribute);
}

void ShowCharacters(Window& window, const std::uint8_t* text, std::size_t count) {
  // Skips PutCharacter, so CR, LF, BS and Tab show as characters instead of moving the cursor.
  for (std::size_t i = 0; i < count; ++i) ShowCharacter(window, text[i], window.attribute);
}

}  // namespace desk
