// Writing into a desk window: text, line ends, wrapping, scrolling, attributes and clearing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk/window/window.h"

namespace desk {
namespace {

// Gives a window with a rows by columns buffer of blank cells. Every test starts from one of
// these, so cells begin as blanks and the cursor at 0,0.
Window Blank(int rows, int columns) {
  Window window;
  SetBufferSize(window, rows, columns);
  return window;
}

// Reads one row as text, one character per cell. Only in-range coordinates are passed, so CellAt's
// result is used without a null check.
std::string Row(const Window& window, int row) {
  std::string text;
  for (int column = 0; column < window.columns; ++column) {
    text += char(CellAt(window, row, column)->character);
  }
  return text;
}

std::vector<std::string> Rows(const Window& window) {
  std::vector<std::string> rows;
  for (int row = 0; row < window.rows; ++row) rows.push_back(Row(window, row));
  return rows;
}

// Hands the string's bytes to WriteText as raw unsigned bytes with their count.
void Write(Window& window, const std::string& text) {
  WriteText(window, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

struct TextCase {
  const char* text;
  std::vector<std::string> rows;  // a 3 by 4 buffer afterwards
  int cursorRow, cursorColumn;
};

// CR LF starts the next row at column 0. A lone LF moves down a row but keeps the column, so "cd"
// lands at columns 2 and 3. CR alone returns to column 0, where the next character overwrites. In
// the last case the fourth line scrolls "1" off the top, and with 13 characters the "m" scrolls
// "abcd" away.
TEST(WindowText, LineEndsWrapAndScrollInAThreeByFourBuffer) {
  const TextCase cases[] = {
      {"ab", {"ab  ", "    ", "    "}, 0, 2},
      {"ab\r\ncd", {"ab  ", "cd  ", "    "}, 1, 2},
      {"ab\ncd", {"ab  ", "  cd", "    "}, 1, 4},
      {"abc\rX", {"Xbc ", "    ", "    "}, 0, 1},
      {"abcdef", {"abcd", "ef  ", "    "}, 1, 2},
      // Filling the last row leaves the wrap pending: nothing scrolls until the next character.
      {"abcdefghijkl", {"abcd", "efgh", "ijkl"}, 2, 4},
      {"abcdefghijklm", {"efgh", "ijkl", "m   "}, 2, 1},
      {"1\r\n2\r\n3\r\n4", {"2   ", "3   ", "4   "}, 2, 1},
  };
  // Each case gets a fresh buffer, because writing changes the window's cursor and cells.
  for (const TextCase& c : cases) {
    Window window = Blank(3, 4);
    Write(window, c.text);
    EXPECT_EQ(Rows(window), c.rows) << c.text;
    EXPECT_EQ(window.cursorRow, c.cursorRow) << c.text;
    EXPECT_EQ(window.cursorColumn, c.cursorColumn) << c.text;
  }
}

struct MoveCase {
  const char* text;
  std::string row;  // the first row of a 2 by 20 buffer afterwards
  int cursorRow, cursorColumn;
};

// Backspace steps back one column, and the next character overwrites. Tab moves to the next
// multiple of 8 without writing: 1 goes to 8, 8 goes to 16, and from 16 it stops at 20, the
// pending-wrap column. The skipped cells keep what they held, as "abcdefghij\r\tX" shows when X
// replaces only the 'i' at column 8.
TEST(WindowText, BackspaceAndTabMoveTheCursorWithoutWriting) {
  const MoveCase cases[] = {
      {"ab\bX", "aX", 0, 2},
      {"\bX", "X", 0, 1},  // not past column 0
      {"abcdefghij\r\tX", "abcdefghXj", 0, 9},
      {"a\tb", "a       b", 0, 9},
      {"12345678\tc", "12345678        c", 0, 17},
      {"\t\t\t", "", 0, 20},  // to the end of the row, not further
      {"\t\t\tz", "", 1, 1},  // the next character wraps
      {"abcdefghijklmnopqrst\bX", "abcdefghijklmnopqrsX", 0, 20},  // from the pending wrap
  };
  for (const MoveCase& c : cases) {
    Window window = Blank(2, 20);
    Write(window, c.text);
    // Pads the expected text with blanks to the row's 20 columns, so each case lists only the
    // written part.
    std::string expected = c.row + std::string(20 - std::string(c.row).size(), ' ');
    EXPECT_EQ(Row(window, 0), expected) << c.text;
    EXPECT_EQ(window.cursorRow, c.cursorRow) << c.text;
    EXPECT_EQ(window.cursorColumn, c.cursorColumn) << c.text;
  }
}

// In a 2 by 2 buffer, "abcd" fills both rows and "e" scrolls once, losing "ab". The new bottom row
// is blanked in attribute 1Eh, so cell 1,1, never written, also carries 1Eh.
TEST(WindowText, CharactersTakeTheCurrentAttributeAndScrolledRowsAreBlankInIt) {
  Window window = Blank(2, 2);
  window.attribute = 0x1E;
  Write(window, "abcde");
  EXPECT_EQ(Rows(window), (std::vector<std::string>{"cd", "e "}));
  EXPECT_EQ(CellAt(window, 0, 0)->attribute, 0x1E);
  EXPECT_EQ(CellAt(window, 1, 1)->attribute, 0x1E);
}

// A 0 by 0 buffer has no cells, and text and line ends must leave it so.
TEST(WindowText, WritingIntoAnEmptyBufferDoesNothing) {
  Window window = Blank(0, 0);
  Write(window, "text\r\n");
  EXPECT_TRUE(window.cells.empty());
}

struct AddToCase {
  const char* text;
  std::vector<std::uint8_t> attributes;
  std::string row;                          // a 1 by 8 buffer afterwards
  std::vector<std::uint8_t> rowAttributes;  // its cells' attributes (current attribute 07h)
  int cursorColumn;
};

// Characters and attributes are paired by position, and the longer string sets how many cells are
// written. A shorter attribute string repeats (11h 22h 11h 22h ...), and shorter text repeats too,
// so "ab" with five attributes writes "ababa". An empty attribute string falls back to the current
// attribute over the text's length, and empty text writes nothing.
TEST(WindowAttributes, TheShorterStringIsUsedAgainFromItsStart) {
  const AddToCase cases[] = {
      {"wxy", {0x11, 0x22, 0x33}, "wxy     ", {0x11, 0x22, 0x33, 7, 7, 7, 7, 7}, 3},
      {"abcdef", {0x11, 0x22}, "abcdef  ", {0x11, 0x22, 0x11, 0x22, 0x11, 0x22, 7, 7}, 6},
      {"ab", {1, 2, 3, 4, 5}, "ababa   ", {1, 2, 3, 4, 5, 7, 7, 7}, 5},
      {"abc", {}, "abc     ", {7, 7, 7, 7, 7, 7, 7, 7}, 3},   // no attributes: the current one
      {"", {1, 2}, "        ", {7, 7, 7, 7, 7, 7, 7, 7}, 0},  // no characters: nothing
  };
  for (const AddToCase& c : cases) {
    Window window = Blank(1, 8);
    std::string text = c.text;
    WriteWithAttributes(window, reinterpret_cast<const std::uint8_t*>(text.data()), text.size(),
                        c.attributes.data(), c.attributes.size());
    EXPECT_EQ(Row(window, 0), c.row) << c.text;
    std::vector<std::uint8_t> attributes;
    for (int column = 0; column < 8; ++column) {
      attributes.push_back(CellAt(window, 0, column)->attribute);
    }
    EXPECT_EQ(attributes, c.rowAttributes) << c.text;
    EXPECT_EQ(window.cursorColumn, c.cursorColumn) << c.text;
  }
}

// Each write fills a whole row and leaves the wrap pending. The second write therefore starts on
// row 1, and nothing scrolls even though the buffer ends full.
TEST(WindowAttributes, LinesAsWideAsTheBufferFillItRowByRowWithoutScrolling) {
  Window window = Blank(2, 3);
  const std::uint8_t top[] = {'a', 'b', 'c'}, bottom[] = {'d', 'e', 'f'};
  const std::uint8_t attributes[] = {1, 2, 3};
  WriteWithAttributes(window, top, 3, attributes, 3);
  WriteWithAttributes(window, bottom, 3, attributes, 3);
  EXPECT_EQ(Rows(window), (std::vector<std::string>{"abc", "def"}));
}

// "abcdef" fills the 2 by 3 buffer. Four blanks from 0,2 cover 0,2 and then 1,0 to 1,2 in 4Fh,
// leaving the cursor at 1,3 with the wrap pending, while 0,1 keeps the 07h it was written in.
TEST(WindowBlanks, BlanksReplaceCellsFromTheCursorWrappingAndScrollingAsText) {
  Window window = Blank(2, 3);
  Write(window, "abcdef");
  SetCursor(window, 0, 2);
  WriteBlanks(window, 4, 0x4F);
  EXPECT_EQ(Rows(window), (std::vector<std::string>{"ab ", "   "}));
  EXPECT_EQ(CellAt(window, 0, 1)->attribute, 0x07);
  EXPECT_EQ(CellAt(window, 0, 2)->attribute, 0x4F);
  EXPECT_EQ(CellAt(window, 1, 2)->attribute, 0x4F);
  EXPECT_EQ(window.cursorRow, 1);
  EXPECT_EQ(window.cursorColumn, 3);

  WriteBlanks(window, 1, 0x5A);  // past the end: the buffer scrolls up
  // The scroll moved the old row 1 up, so its 4Fh blank at column 2 is now at 0,2.
  EXPECT_EQ(CellAt(window, 0, 2)->attribute, 0x4F);
  EXPECT_EQ(CellAt(window, 1, 0)->attribute, 0x5A);
  // The new bottom row is blanked in the window's attribute, 07h; only the one written blank at
  // 1,0 has 5Ah.
  EXPECT_EQ(CellAt(window, 1, 1)->attribute, 0x07);
  // Scrolling moves cells within the buffer and never grows it past its 2 by 3.
  EXPECT_EQ(window.cells.size(), 6u);
}

// SetBufferSize drops the old contents and homes the cursor, here growing 2 by 2 to 3 by 5.
TEST(WindowBuffer, ResizingClearsAndHomesClearingKeepsTheSize) {
  Window window = Blank(2, 2);
  Write(window, "abc");
  SetBufferSize(window, 3, 5);
  EXPECT_EQ(Rows(window), (std::vector<std::string>{"     ", "     ", "     "}));
  EXPECT_EQ(window.cursorRow, 0);
  EXPECT_EQ(window.cursorColumn, 0);

  window.attribute = 0x30;
  Write(window, "xy");
  // ClearWindow keeps the 3 by 5 size but blanks every cell in the current attribute, 30h here,
  // down to the last cell 2,4, and homes the cursor.
  ClearWindow(window);
  EXPECT_EQ(Row(window, 0), "     ");
  EXPECT_EQ(CellAt(window, 2, 4)->attribute, 0x30);
  EXPECT_EQ(window.cursorColumn, 0);
}

// CellAt gives null for any row or column outside the buffer.
TEST(WindowBuffer, CellsOutsideTheBufferDoNotExistAndTheCursorStaysInside) {
  Window window = Blank(2, 3);
  EXPECT_EQ(CellAt(window, -1, 0), nullptr);
  EXPECT_EQ(CellAt(window, 2, 0), nullptr);
  EXPECT_EQ(CellAt(window, 0, 3), nullptr);
  // SetCursor clamps instead of refusing: the row to the last one, 1, and the column to 3, one
  // past the last, where a pending wrap sits.
  SetCursor(window, 40, 90);
  EXPECT_EQ(window.cursorRow, 1);
  EXPECT_EQ(window.cursorColumn, 3);
}

TEST(WindowBuffer, ANewWindowIsFramedBlankAndInTheTopLeftCorner) {
  Window window = MakeWindow("Menu", 4, 65);
  EXPECT_EQ(window.title, "Menu");
  EXPECT_TRUE(window.framed);
  EXPECT_EQ(window.visibleRows, 4);
  EXPECT_EQ(window.visibleColumns, 65);
  EXPECT_EQ(window.row, 1);  // the frame's corner in the screen's
  EXPECT_EQ(window.column, 1);
  // The buffer is as large as the visible area, so row 3 is its last row and holds 65 blanks.
  EXPECT_EQ(Row(window, 3), std::string(65, ' '));
}

TEST(WindowBuffer, ANewWindowTakesItsCreatorsColoursAndIsBlankInThem) {
  Window creator = Blank(2, 2);
  creator.attribute = 0x1E;
  creator.logicalAttributes = true;
  Window window = MakeWindow("", 2, 3);
  // TakeColours copies the creator's attribute and logicalAttributes flag, and repaints the new
  // window's existing cells in that attribute.
  TakeColours(window, creator);
  EXPECT_EQ(window.attribute, 0x1E);
  EXPECT_TRUE(window.logicalAttributes);
  for (const Cell& cell : window.cells) EXPECT_EQ(cell.attribute, 0x1E);
}

}  // namespace
}  // namespace desk
