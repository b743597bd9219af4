// A window of the desk: its buffer of cells, its place on the screen, its cursor and fields.
#ifndef SKIPJACK_DESK_WINDOW_WINDOW_H
#define SKIPJACK_DESK_WINDOW_WINDOW_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "desk/window/field_table.h"

namespace desk {

constexpr int kScreenRows = 25;
constexpr int kScreenColumns = 80;
constexpr std::uint8_t kBlankAttribute = 0x07;

struct Cell {
  std::uint8_t character = ' ';
  std::uint8_t attribute = kBlankAttribute;
};

// What the setup commands of stream kind 10h leave. Only topmost changes the screen; the rest
// bound what a user could do to the window, and the desk lets the user move or resize nothing.
struct WindowOptions {
  bool attached = false;                     // 84h on, 85h off: moves with the task's window
  std::uint8_t maxRows = 0, maxColumns = 0;  // 89h a b: the largest visible size
  bool topmost = false;                      // C2h: drawn above the task's other windows
  bool takesInput = false;                   // BDh on, BCh off
  std::uint32_t forbidden = 0;               // 20h to 33h: bit n forbids action n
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

// A framed window with the title and a blank buffer of rows by columns, all of it visible, in the
// top-left corner of the screen: its content from row 1, column 1, its frame in the corner.
Window MakeWindow(const std::string& title, int rows, int columns);

// Window takes over creator's colours, the current attribute and logical or physical attributes,
// and is blanked in them.
void TakeColours(Window& window, const Window& creator);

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
// next row, BS one column left (not past column 0), Tab right to the next multiple of 8 (not past
// the end of the row); a character past the last column wraps to the next row; past the last
// row the buffer scrolls up.
void WriteText(Window& window, const std::uint8_t* text, std::size_t count);
// The same, each character with its own attribute. When one string is shorter it is used again
// from its start until the longer one ends; with no attributes the characters take the current
// attribute, with no characters nothing is written.
void WriteWithAttributes(Window& window, const std::uint8_t* text, std::size_t count,
                         const std::uint8_t* attributes, std::size_t attributeCount);
// Shows count blanks in attribute from the cursor on, wrapping and scrolling as text does.
void WriteBlanks(Window& window, int count, std::uint8_t attribute);
// Shows count characters in the current attribute from the cursor on, control characters too,
// wrapping and scrolling as text does.
void ShowCharacters(Window& window, const std::uint8_t* text, std::size_t count);

}  // namespace desk

#endif
