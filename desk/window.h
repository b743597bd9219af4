// A window of the desk: its buffer of cells, its place on the screen, its cursor and fields.
#ifndef SKIPJACK_DESK_WINDOW_H
#define SKIPJACK_DESK_WINDOW_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "desk/field_table.h"

namespace desk {

constexpr int kScreenRows = 25;
constexpr int kScreenColumns = 80;
constexpr std::uint8_t kBlankAttribute = 0x07;

struct Cell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = kBlankAttribute;
};

// What the setup commands of stream kind 10h leave; recorded, without visible effect.
struct WindowOptions {
  bool keepOnTop = false;                    // 84h
  std::uint8_t maxRows = 0, maxColumns = 0;  // 89h a b
  bool positionFixed = false;                // C2h
  bool takesInput = false;                   // BDh on, BCh off
  std::uint16_t optionBits = 0;              // 20h to 2Fh: bit n for 2nh
};

struct Window {
  std::string title;          // code page 437 bytes
  int rows = 0, columns = 0;  // the buffer
  int visibleRows = 0, visibleColumns = 0;
  int originRow = 0, originColumn = 0;  // the buffer cell shown at the top-left
  int row = 0, column = 0;              // the screen cell of the top-left content cell, from 0
  bool framed = true;
  std::vector<Cell> cells;                   // rows x columns, row by row
  int cursorRow = 0, cursorColumn = 0;       // cursorColumn == columns: the next character wraps
  std::uint8_t attribute = kBlankAttribute;  // the current attribute
  bool logicalAttributes = false;
  FieldTable fields;  // the desk's copy; the table itself lives in the caller's memory
  WindowOptions options;
};

// A framed window with the title and a blank buffer of rows by columns, all of it visible,
// centred on the screen.
Window MakeWindow(const std::string& title, int rows, int columns);

// The cell at (row, column) of the buffer, or nullptr outside it.
Cell* CellAt(Window& window, int row, int column);
const Cell* CellAt(const Window& window, int row, int column);

// A new blank buffer of rows by columns, the cursor at its top-left.
void SetBufferSize(Window& window, int rows, int columns);
// Blanks every cell with the current attribute and homes the cursor.
void ClearWindow(Window& window);
// Moves the cursor, kept inside the buffer.
void SetCursor(Window& window, int row, int column);

// Writes characters at the cursor with the current attribute: CR goes to column 0, LF to the
// next row; a character past the last column wraps to the next row; past the last row the
// buffer scrolls up.
void WriteText(Window& window, const std::uint8_t* text, std::size_t count);
// The same, each character with its own attribute; characters past the attributes take the
// current attribute.
void WriteWithAttributes(Window& window, const std::uint8_t* text, std::size_t count,
                         const std::uint8_t* attributes, std::size_t attributeCount);
// Sets the attribute of count cells from the cursor on, moving the cursor past them; stops at
// the end of the buffer.
void RunAttribute(Window& window, int count, std::uint8_t attribute);

}  // namespace desk

#endif
