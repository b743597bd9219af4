// Mouse clicks: the select field under a click, and what a click does in each kind of read.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk/keyboard_read.h"
#include "desk/menu_click.h"
#include "desk_fakes.h"

namespace desk {
namespace {

using Bytes = std::vector<std::uint8_t>;
using desk_test::Script;

// A menu as the program builds it, unframed at screen row 0, column 60: field 1 is the cell under
// the title at buffer row 2, column 9; fields 2 and 3 are the items AB and XY on rows 3 and 4.
Window Menu() {
  Window window = MakeWindow("", 6, 20);
  window.framed = false;
  window.row = 0;
  window.column = 60;
  window.fields.entries = {{2, 9, 2, 9, 0x40, 0, 0, 0},
                           {3, 1, 3, 18, 0xC0, 'A', 0x1E, 'B'},
                           {4, 1, 4, 18, 0xC0, 'X', 0x1E, 'Y'}};
  window.selected = 1;
  return window;
}

KeyEvent Click(int row, int column) {
  KeyEvent event;
  event.kind = KeyEvent::Kind::kClick;
  event.row = row;
  event.column = column;
  return event;
}

std::vector<KeyEvent> Events(std::vector<KeyEvent> first, const std::string& script) {
  for (KeyEvent& event : Script(script)) first.push_back(event);
  return first;
}

TEST(Clicks, TheFieldUnderAClickIsFoundThroughTheWindowsPlaceAndOrigin) {
  struct Case {
    const char* name;
    int originRow, visibleRows;
    int row, column;
    int field;
  };
  const Case cases[] = {
      {"first item, first cell", 0, 6, 3, 61, 1},
      {"first item, last cell", 0, 6, 3, 78, 1},
      {"second item", 0, 6, 4, 70, 2},
      {"the field under the title", 0, 6, 2, 69, 0},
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
    window.originRow = c.originRow;
    window.visibleRows = c.visibleRows;
    EXPECT_EQ(ClickedSelectField(window, c.row, c.column), c.field) << c.name;
  }
}

TEST(Clicks, AnInputFieldIsNoSelectField) {
  Window window = Menu();
  window.fields.entries[1].type = 0x80;
  EXPECT_EQ(ClickedSelectField(window, 3, 61), -1);
}

TEST(Clicks, AClickInAMenuSelectsTheFieldUnderIt) {
  struct Case {
    const char* name;
    std::vector<KeyEvent> events;
    Bytes bytes;
    std::uint8_t status;
    int selected;  // the highlight afterwards
  };
  const Case cases[] = {
      {"an item", {Click(4, 65)}, {3}, kStatusAccepted, 2},
      {"the field under the title", {Click(2, 69)}, {1}, kStatusAccepted, 0},
      {"outside, then Enter", Events({Click(10, 10)}, "key Enter"), {2}, kStatusAccepted, 1},
      {"beside a field, then an ID", Events({Click(2, 70)}, "text xy"), {3}, kStatusAccepted, 2},
  };
  for (const Case& c : cases) {
    Window window = Menu();
    ScriptKeySource keys(c.events);
    ReadResult result = ReadKeyboard(&window, keys, [] {});
    EXPECT_EQ(result.bytes, c.bytes) << c.name;
    EXPECT_EQ(result.status, c.status) << c.name;
    EXPECT_EQ(window.selected, c.selected) << c.name;
  }
}

TEST(Clicks, AClickBetweenTheTwoCharactersOfAnIdDropsTheFirst) {
  Window window = Menu();
  std::vector<KeyEvent> events = Script("text x");
  events.push_back(Click(10, 10));
  ScriptKeySource keys(Events(events, "text y"));
  ReadResult result = ReadKeyboard(&window, keys, [] {});
  EXPECT_EQ(result.bytes, Bytes{});
  EXPECT_EQ(result.status, kStatusCancelled);  // the script was used up without a selection
}

TEST(Clicks, InputFieldsAndPlainReadsPassClicksOver) {
  Window prompt = MakeWindow("", 4, 65);
  prompt.fields.entries = {{2, 1, 2, 63, 0x80, 0, 0, 0}};
  ScriptKeySource typed(Events({Click(prompt.row + 2, prompt.column + 5)}, "text ab\nkey Enter"));
  EXPECT_EQ(ReadKeyboard(&prompt, typed, [] {}).bytes, (Bytes{'a', 'b'}));
  ScriptKeySource plain(Events({Click(0, 0), Click(1, 1)}, "key Up"));
  EXPECT_EQ(ReadKeyboard(nullptr, plain, [] {}).bytes, (Bytes{0x00, 0x48}));
}

}  // namespace
}  // namespace desk
