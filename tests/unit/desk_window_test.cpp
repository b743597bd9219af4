// Writing into a desk window: text, line ends, wrapping, scrolling, attributes and clearing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk/window.h"

namespace desk {
namespace {

Window Blank(int rows, int columns) {
  Window window;
  SetBufferSize(window, rows, columns);
  return window;
}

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

void Write(Window& window, const std::string& text) {
  WriteText(window, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

struct TextCase {
  const char* text;
  std::vector<std::string> rows;  // a 3 by 4 buffer afterwards
  int cursorRow, cursorColumn;
};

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
  for (const TextCase& c : cases) {
    Window window = Blank(3, 4);
    Write(window, c.text);
    EXPECT_EQ(Rows(window), c.rows) << c.text;
    EXPECT_EQ(window.cursorRow, c.cursorRow) << c.text;
    EXPECT_EQ(window.cursorColumn, c.cursorColumn) << c.text;
  }
}

TEST(WindowText, CharactersTakeTheCurrentAttributeAndScrolledRowsAreBlankInIt) {
  Window window = Blank(2, 2);
  window.attribute = 0x1E;
  Write(window, "abcde");
  EXPECT_EQ(Rows(window), (std::vector<std::string>{"cd", "e "}));
  EXPECT_EQ(CellAt(window, 0, 0)->attribute, 0x1E);
  EXPECT_EQ(CellAt(window, 1, 1)->attribute, 0x1E);
}

TEST(WindowText, WritingIntoAnEmptyBufferDoesNothing) {
  Window window = Blank(0, 0);
  Write(window, "text\r\n");
  EXPECT_TRUE(window.cells.empty());
}

TEST(WindowAttributes, EachCharacterGetsItsOwnAttributeAndTheRestTheCurrentOne) {
  Window window = Blank(1, 4);
  window.attribute = 0x07;
  const std::uint8_t text[] = {'w', 'x', 'y'};
  const std::uint8_t attributes[] = {0x11, 0x22};
  WriteWithAttributes(window, text, 3, attributes, 2);
  EXPECT_EQ(Row(window, 0), "wxy ");
  EXPECT_EQ(CellAt(window, 0, 0)->attribute, 0x11);
  EXPECT_EQ(CellAt(window, 0, 1)->attribute, 0x22);
  EXPECT_EQ(CellAt(window, 0, 2)->attribute, 0x07);
}

TEST(WindowAttributes, LinesAsWideAsTheBufferFillItRowByRowWithoutScrolling) {
  Window window = Blank(2, 3);
  const std::uint8_t top[] = {'a', 'b', 'c'}, bottom[] = {'d', 'e', 'f'};
  const std::uint8_t attributes[] = {1, 2, 3};
  WriteWithAttributes(window, top, 3, attributes, 3);
  WriteWithAttributes(window, bottom, 3, attributes, 3);
  EXPECT_EQ(Rows(window), (std::vector<std::string>{"abc", "def"}));
}

TEST(WindowAttributes, ARunColoursCellsFromTheCursorAcrossRowsAndStopsAtTheEnd) {
  Window window = Blank(2, 3);
  SetCursor(window, 0, 2);
  RunAttribute(window, 2, 0x4F);
  EXPECT_EQ(CellAt(window, 0, 1)->attribute, 0x07);
  EXPECT_EQ(CellAt(window, 0, 2)->attribute, 0x4F);
  EXPECT_EQ(CellAt(window, 1, 0)->attribute, 0x4F);
  EXPECT_EQ(CellAt(window, 1, 1)->attribute, 0x07);
  EXPECT_EQ(window.cursorRow, 1);
  EXPECT_EQ(window.cursorColumn, 1);

  RunAttribute(window, 1000, 0x5A);
  EXPECT_EQ(CellAt(window, 1, 2)->attribute, 0x5A);
  EXPECT_EQ(window.cells.size(), 6u);
  EXPECT_EQ(window.cursorRow, 1);
  EXPECT_EQ(window.cursorColumn, 3);
}

TEST(WindowBuffer, ResizingClearsAndHomesClearingKeepsTheSize) {
  Window window = Blank(2, 2);
  Write(window, "abc");
  SetBufferSize(window, 3, 5);
  EXPECT_EQ(Rows(window), (std::vector<std::string>{"     ", "     ", "     "}));
  EXPECT_EQ(window.cursorRow, 0);
  EXPECT_EQ(window.cursorColumn, 0);

  window.attribute = 0x30;
  Write(window, "xy");
  ClearWindow(window);
  EXPECT_EQ(Row(window, 0), "     ");
  EXPECT_EQ(CellAt(window, 2, 4)->attribute, 0x30);
  EXPECT_EQ(window.cursorColumn, 0);
}

TEST(WindowBuffer, CellsOutsideTheBufferDoNotExistAndTheCursorStaysInside) {
  Window window = Blank(2, 3);
  EXPECT_EQ(CellAt(window, -1, 0), nullptr);
  EXPECT_EQ(CellAt(window, 2, 0), nullptr);
  EXPECT_EQ(CellAt(window, 0, 3), nullptr);
  SetCursor(window, 40, 90);
  EXPECT_EQ(window.cursorRow, 1);
  EXPECT_EQ(window.cursorColumn, 3);
}

TEST(WindowBuffer, ANewWindowIsFramedBlankAndCentred) {
  Window window = MakeWindow("Menu", 4, 65);
  EXPECT_EQ(window.title, "Menu");
  EXPECT_TRUE(window.framed);
  EXPECT_EQ(window.visibleRows, 4);
  EXPECT_EQ(window.visibleColumns, 65);
  EXPECT_EQ(window.row, 10);
  EXPECT_EQ(window.column, 7);
  EXPECT_EQ(Row(window, 3), std::string(65, ' '));
}

}  // namespace
}  // namespace desk
