// Mouse presses: the select field under a press, the window's cells, and what a press does.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk/window/menu_click.h"
#include "desk_rig.h"

namespace desk {
namespace {

using desk_test::Script;

// A menu as the program builds it, unframed at screen row 0, column 60: field 1 is the cell under
// the title at buffer row 2, column 9; fields 2 and 3 are the items AB and XY on rows 3 and 4.
Window Menu() {
  // Six rows of twenty cells; unframed, buffer cell (r, c) is screen cell (row + r − originRow,
  // column + c), so item 1's columns 1 to 18 are screen columns 61 to 78.
  Window window = MakeWindow("", 6, 20);
  window.framed = false;
  window.row = 0;
  window.column = 60;
  window.fields.bits = 0x53;
  window.fields.entries = {{2, 9, 2, 9, 0x40, 0, 0, 0},
                           {3, 1, 3, 18, 0xC0, 'A', 0x1E, 'B'},
                           {4, 1, 4, 18, 0xC0, 'X', 0x1E, 'Y'}};
  return window;
}

// Leaves the button at its default; Press sets it.
KeyEvent Click(int row, int column) {
  KeyEvent event;
  event.kind = KeyEvent::Kind::kClick;
  event.row = row;
  event.column = column;
  return event;
}

TEST(Clicks, TheFieldUnderAClickIsFoundThroughTheWindowsPlaceAndOrigin) {
  struct Case {
    const char* name;
    int originRow, visibleRows;
    int row, column;
    int field;
  };
  // The field number is the index in fields.entries: entries[1] gives 1, entries[2] gives 2, and
  // the echo field at entries[0] never counts.
  const Case cases[] = {
      {"first item, first cell", 0, 6, 3, 61, 1},
      {"first item, last cell", 0, 6, 3, 78, 1},
      {"second item", 0, 6, 4, 70, 2},
      {"the echo field under the title", 0, 6, 2, 69, -1},
      {"beside it", 0, 6, 2, 70, -1},
      {"the item line's frame column", 0, 6, 3, 60, -1},
      {"a line without a field", 0, 6, 5, 65, -1},
      {"left of the window", 0, 6, 3, 59, -1},
      {"below the window", 0, 6, 6, 65, -1},
      {"scrolled by one row", 1, 5, 2, 61, 1},
      {"a field past the visible rows", 0, 3, 3, 61, -1},
  };
  for (const Case& c : cases) {
    Window window = Menu();
    // With originRow 1, screen row 2 shows buffer row 3, the first item; with visibleRows 3 only
    // buffer rows 0 to 2 show, so row 3 finds nothing.
    window.originRow = c.originRow;
    window.visibleRows = c.visibleRows;
    EXPECT_EQ(ClickedSelectField(window, c.row, c.column), c.field) << c.name;
  }
}

TEST(Clicks, OnlyClassThreeFieldsAreSelectFields) {
  // An item's type is C0h; each of these lacks one of its top two bits, and none may be chosen.
  for (std::uint8_t type : {0x80, 0x40, 0x00, 0x41}) {
    Window window = Menu();
    window.fields.entries[1].type = type;
    EXPECT_EQ(ClickedSelectField(window, 3, 61), -1) << int(type);
  }
}

TEST(Clicks, APressIsInTheWindowOnItsVisibleCellsAndItsFrame) {
  struct Case {
    const char* name;
    bool framed;
    int row, column;
    bool inside;
  };
  const Case cases[] = {
      {"top-left cell", false, 0, 60, true},
      {"bottom-right cell", false, 5, 79, true},
      {"below", false, 6, 70, false},
      {"left of it", false, 3, 59, false},
      {"the frame's left side", true, 3, 59, true},
      {"the frame's bottom", true, 6, 70, true},
      {"beyond the frame", true, 7, 70, false},
      {"left of the frame", true, 3, 58, false},
  };
  // A frame adds one cell on each side: column 59 and row 6 count when framed, but column 58 and
  // row 7 never do.
  for (const Case& c : cases) {
    Window window = Menu();
    window.framed = c.framed;
    EXPECT_EQ(InWindow(window, c.row, c.column), c.inside) << c.name;
  }
}

KeyEvent Press(MouseButton button, int row, int column) {
  KeyEvent event = Click(row, column);
  event.button = button;
  return event;
}

// bits 20h turns on left status mode and 10h right status mode: 53h has only the right, 73h both,
// 43h neither.
TEST(Clicks, ALeftPressChoosesAndAStatusModePressReturns) {
  using K = ClickOutcome::Kind;
  constexpr MouseButton L = MouseButton::kLeft, R = MouseButton::kRight;
  struct Case {
    const char* name;
    std::uint8_t bits;  // header offset 1
    MouseButton button;
    int row, column;
    K kind;
    int field;
  };
  // In a status mode a press inside the window returns, except a left press on an item, which
  // still chooses; a press outside does nothing, and only a choice carries a field.
  const Case cases[] = {
      {"left on an item", 0x53, L, 4, 65, K::kChoose, 2},
      {"left on the echo field", 0x53, L, 2, 69, K::kNothing, -1},
      {"left beside the fields", 0x53, L, 5, 65, K::kNothing, -1},
      {"left anywhere, left status mode", 0x73, L, 5, 65, K::kReturn, -1},
      {"left on an item, left status mode", 0x73, L, 3, 61, K::kChoose, 1},
      {"left outside, left status mode", 0x73, L, 10, 10, K::kNothing, -1},
      {"right anywhere, right status mode", 0x53, R, 5, 65, K::kReturn, -1},
      {"right on an item, right status mode", 0x53, R, 3, 61, K::kReturn, -1},
      {"right outside, right status mode", 0x53, R, 10, 10, K::kNothing, -1},
      {"right without status mode", 0x43, R, 3, 61, K::kNothing, -1},
  };
  for (const Case& c : cases) {
    Window window = Menu();
    window.fields.bits = c.bits;
    ClickOutcome outcome = MenuClick(window, Press(c.button, c.row, c.column));
    EXPECT_EQ(outcome.kind, c.kind) << c.name;
    EXPECT_EQ(outcome.field, c.field) << c.name;
  }
}

}  // namespace
}  // namespace desk
