// The window stream interpreter: each command's effect, queries, field tables, stream bounds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "desk/objects.h"
#include "desk/window_stream.h"
#include "desk_fakes.h"

namespace desk {
namespace {

using Bytes = std::vector<std::uint8_t>;
using desk_test::Stream;

// A cell as (character, attribute).
using Seen = std::pair<int, int>;

Seen Shown(const Window& window, int row, int column) {
  const Cell* cell = CellAt(window, row, column);
  return {cell->character, cell->attribute};
}

Window TestWindow() {
  Window window = MakeWindow("", 5, 10);
  window.row = 3;
  window.column = 4;
  return window;
}

struct CommandCase {
  const char* name;
  Bytes commands;  // kind 00h
  std::function<bool(const Window&)> holds;
};

TEST(WindowStream, EachCommandOfKindZeroChangesWhatItNames) {
  const CommandCase cases[] = {
      {"C0h cursor",
       {0xC0, 2, 7},
       [](const Window& w) { return w.cursorRow == 2 && w.cursorColumn == 7; }},
      {"C2h position", {0xC2, 0, 60}, [](const Window& w) { return w.row == 0 && w.column == 60; }},
      {"C3h visible size",
       {0xC3, 4, 65},
       [](const Window& w) {
         return w.visibleRows == 4 && w.visibleColumns == 65 && w.rows == 5 && w.columns == 10;
       }},
      {"C4h origin",
       {0xC4, 1, 2},
       [](const Window& w) { return w.originRow == 1 && w.originColumn == 2; }},
      {"C5h virtual screen",
       {0xC5, 6, 20},
       [](const Window& w) {
         return w.rows == 6 && w.columns == 20 && w.cells.size() == 120 && w.visibleRows == 5 &&
                w.visibleColumns == 10;
       }},
      {"D7h frame off", {0xD7}, [](const Window& w) { return !w.framed; }},
      {"D7h D6h frame on", {0xD7, 0xD6}, [](const Window& w) { return w.framed; }},
      {"DAh logical", {0xDA}, [](const Window& w) { return w.logicalAttributes; }},
      {"DAh DBh physical", {0xDA, 0xDB}, [](const Window& w) { return !w.logicalAttributes; }},
      {"E2h attribute", {0xE2, 0x1E}, [](const Window& w) { return w.attribute == 0x1E; }},
      {"EFh title", {0xEF, 3, 'T', 'o', 'p'}, [](const Window& w) { return w.title == "Top"; }},
      {"EFh empty title", {0xEF, 0}, [](const Window& w) { return w.title.empty(); }},
      {"F4h current field", {0xF4, 1}, [](const Window& w) { return w.currentField == 1; }},
      {"several in a row",
       {0xD7, 0xC5, 2, 3, 0xC0, 1, 1, 0xE2, 0x70},
       [](const Window& w) {
         return !w.framed && w.rows == 2 && w.cursorRow == 1 && w.attribute == 0x70;
       }},
  };
  for (const CommandCase& c : cases) {
    Window window = TestWindow();
    window.title = "Old";
    StreamEffects effects = InterpretStream(window, Stream(0x00, c.commands));
    EXPECT_TRUE(c.holds(window)) << c.name;
    EXPECT_FALSE(effects.fieldTable) << c.name;
    EXPECT_TRUE(effects.answers.empty()) << c.name;
  }
}

TEST(WindowStream, TheVirtualScreenCommandBlanksTheBufferTheVisibleSizeKeepsIt) {
  Window window = TestWindow();
  window.cells[0].character = 'x';
  window.cursorRow = 3;
  InterpretStream(window, Stream(0x00, {0xC3, 2, 4}));
  EXPECT_EQ(window.cells[0].character, 'x');
  EXPECT_EQ(window.cursorRow, 3);
  InterpretStream(window, Stream(0x00, {0xC5, 5, 10}));
  EXPECT_EQ(window.cells[0].character, ' ');
  EXPECT_EQ(window.cursorRow, 0);
}

// The program's two orders: the menu sends both sizes alike, the prompt only C5h after
// NewWindow with the same size. Either way all of the buffer is shown.
TEST(WindowStream, TheProgramsSizeCommandsShowTheWholeBuffer) {
  Window menu = MakeOwnWindow();
  InterpretStream(menu, Stream(0x00, {0xC3, 6, 21, 0xC5, 6, 21}));
  Window prompt = MakeWindow("", 4, 65);
  InterpretStream(prompt, Stream(0x00, {0xC5, 4, 65}));
  for (const Window* w : {&menu, &prompt}) {
    EXPECT_EQ(w->visibleRows, w->rows);
    EXPECT_EQ(w->visibleColumns, w->columns);
  }
  EXPECT_EQ(menu.rows, 6);
  EXPECT_EQ(menu.columns, 21);
  EXPECT_EQ(prompt.rows, 4);
  EXPECT_EQ(prompt.columns, 65);
}

struct BlanksCase {
  Bytes commands;
  int blanks;  // cells that became blanks in 4Fh
  int cursorRow, cursorColumn;
};

TEST(WindowStream, ABlanksRunCountsElevenBitsAndZeroMeans800h) {
  const BlanksCase cases[] = {
      {{0x90, 0x3F, 0x4F}, 63, 1, 23},
      {{0x91, 0x00, 0x4F}, 256, 6, 16},
      {{0x97, 0xFF, 0x4F}, 0x7FF, 51, 7},
      {{0x90, 0x00, 0x4F}, 0x800, 51, 8},
      {{0x90, 0x02, 0x4F, 0x90, 0x03, 0x4F}, 5, 0, 5},
  };
  for (const BlanksCase& c : cases) {
    Window window = MakeWindow("", 60, 40);  // 2400 cells: no run reaches the end
    for (Cell& cell : window.cells) cell.character = 'x';
    InterpretStream(window, Stream(0x00, c.commands));
    int blanks = 0;
    for (const Cell& cell : window.cells) blanks += cell.character == ' ' && cell.attribute == 0x4F;
    EXPECT_EQ(blanks, c.blanks) << int(c.commands[0]) << " " << int(c.commands[1]);
    EXPECT_EQ(window.cursorRow, c.cursorRow) << int(c.commands[0]) << " " << int(c.commands[1]);
    EXPECT_EQ(window.cursorColumn, c.cursorColumn)
        << int(c.commands[0]) << " " << int(c.commands[1]);
  }
}

// The program's prompt line: the text, then 63 blanks in the highlight attribute where the input
// field lies.
TEST(WindowStream, ThePromptsBlanksRunShowsItsInputField) {
  Window window = MakeWindow("", 4, 65);
  InterpretStream(window, Stream(0x00, {0xE2, 0x01}));
  ClearWindow(window);
  InterpretStream(window, Stream(0x00, {0xC0, 1, 1}));
  const std::string text = "Name\r\n ";
  WriteText(window, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  InterpretStream(window, Stream(0x00, {0x90, 0x3F, 0x09}));
  EXPECT_EQ(CellAt(window, 2, 0)->attribute, 0x01);
  for (int column = 1; column <= 63; ++column) {
    EXPECT_EQ(Shown(window, 2, column), (Seen{' ', 0x09})) << column;
  }
  EXPECT_EQ(CellAt(window, 2, 64)->attribute, 0x01);
  EXPECT_EQ(window.cursorColumn, 64);
}

TEST(WindowStream, ATextRunShowsItsCharactersControlCharactersTooInTheCurrentAttribute) {
  Window window = MakeWindow("", 2, 4);
  window.attribute = 0x1E;
  InterpretStream(window, Stream(0x00, {0x98, 0x05, 'a', 0x0D, 0x0A, 'b', 'c', 0xE2, 0x70}));
  EXPECT_EQ(Shown(window, 0, 1), (Seen{0x0D, 0x1E}));
  EXPECT_EQ(Shown(window, 1, 0), (Seen{'c', 0x1E}));
  EXPECT_EQ(window.cursorRow, 1);
  EXPECT_EQ(window.cursorColumn, 1);
  EXPECT_EQ(window.attribute, 0x70);  // the command after the run

  Bytes longRun = {0x99, 0x01};
  for (int i = 0; i < 257; ++i) longRun.push_back('0' + i % 10);
  Window wide = MakeWindow("", 10, 40);
  InterpretStream(wide, Stream(0x00, longRun));
  EXPECT_EQ(CellAt(wide, 6, 16)->character, '6');  // the 257th character
  EXPECT_EQ(wide.cursorColumn, 17);

  Window cut = MakeWindow("", 2, 4);
  InterpretStream(cut, Stream(0x00, {0x98, 0x03, 'a', 'b'}));
  EXPECT_EQ(CellAt(cut, 0, 0)->character, ' ');
}

// The menu's field table for two items with the IDs AA and BB.
Bytes MenuFieldTable() {
  return Stream(0x00, {0xE5, 0x18, 0xFF, 0x03, 0x53, 0x00, 0x00, 0x09, 0x01,  //
                       2,    9,    2,    9,    0x40, 0,    0,    0,           //
                       3,    1,    3,    18,   0xC0, 'A',  0x01, 'A',         //
                       4,    1,    4,    18,   0xC0, 'B',  0x01, 'B'});
}

TEST(WindowStream, AFieldTableDefinesTheFieldsAndHighlightsTheFirstItem) {
  Window window = TestWindow();
  StreamEffects effects = InterpretStream(window, MenuFieldTable());
  EXPECT_TRUE(effects.fieldTable);
  const FieldTable& table = window.fields;
  EXPECT_EQ(table.mode, 0x53);
  EXPECT_EQ(table.highlightAttribute, 0x09);
  EXPECT_EQ(table.normalAttribute, 0x01);
  ASSERT_EQ(table.entries.size(), 3u);
  const FieldEntry& item = table.entries[1];
  EXPECT_EQ(item.firstRow, 3);
  EXPECT_EQ(item.firstColumn, 1);
  EXPECT_EQ(item.lastRow, 3);
  EXPECT_EQ(item.lastColumn, 18);
  EXPECT_EQ(item.type, 0xC0);
  EXPECT_EQ(item.byte6, 'A');
  EXPECT_EQ(item.byte7, 0x01);
  EXPECT_EQ(item.byte8, 'A');
  EXPECT_EQ(window.selected, 1);
}

TEST(WindowStream, FeHResetsTheHighlightToTheFirstItem) {
  Window window = TestWindow();
  InterpretStream(window, MenuFieldTable());
  window.selected = 2;
  InterpretStream(window, Stream(0x00, {0xFE}));
  EXPECT_EQ(window.selected, 1);
}

TEST(WindowStream, AFieldTableThatDoesNotFitTheStreamChangesNothing) {
  Window window = TestWindow();
  Bytes table = MenuFieldTable();
  table.pop_back();
  table[2] = std::uint8_t(table.size() - 4);
  StreamEffects effects = InterpretStream(window, table);
  EXPECT_FALSE(effects.fieldTable);
  EXPECT_TRUE(window.fields.entries.empty());
}

TEST(WindowStream, APositionQueryAnswersTheWindowsPlaceCountedFromOne) {
  Window window = TestWindow();
  Bytes query = Stream(0x01, {0xC2, 0xAA, 0xBB});
  StreamEffects effects = InterpretStream(window, query);
  ASSERT_EQ(effects.answers.size(), 1u);
  EXPECT_EQ(effects.answers[0].offset, 5u);
  EXPECT_EQ(effects.answers[0].row, 4);
  EXPECT_EQ(effects.answers[0].column, 5);
  EXPECT_EQ(window.row, 3);  // a query moves nothing
  EXPECT_EQ(window.column, 4);
}

TEST(WindowStream, SetupCommandsOfKindTenAreRecorded) {
  Window window = TestWindow();
  InterpretStream(window, Stream(0x10, {0x84, 0x89, 4, 65, 0xC2, 0xBD, 0x22, 0x23, 0x33}));
  EXPECT_TRUE(window.options.attached);
  EXPECT_EQ(window.options.maxRows, 4);
  EXPECT_EQ(window.options.maxColumns, 65);
  EXPECT_TRUE(window.options.topmost);
  EXPECT_TRUE(window.options.takesInput);
  EXPECT_EQ(window.options.forbidden, 0x0008000Cu);
  EXPECT_EQ(window.row, 3);  // C2h of kind 10h does not move the window
  InterpretStream(window, Stream(0x10, {0xBC, 0x85}));
  EXPECT_FALSE(window.options.takesInput);
  EXPECT_FALSE(window.options.attached);
  InterpretStream(window, Stream(0x10, {0x34, 0x20}));  // 34h is no command: 20h is not reached
  EXPECT_EQ(window.options.forbidden, 0x0008000Cu);
}

struct StopCase {
  const char* name;
  Bytes stream;
  int expectedAttribute;  // E2h 11h comes first, E2h 22h after the point in question
};

TEST(WindowStream, InterpretationStopsAtTheEndOfTheStreamOrAtAnUnknownCommand) {
  const StopCase cases[] = {
      {"unknown command", Stream(0x00, {0xE2, 0x11, 0x01, 0xE2, 0x22}), 0x11},
      {"length word shorter than the data", {0x1B, 0x00, 0x02, 0x00, 0xE2, 0x11, 0xE2, 0x22}, 0x11},
      {"length word longer than the data", {0x1B, 0x00, 0xFF, 0x7F, 0xE2, 0x11, 0xE2}, 0x11},
      {"argument cut off", {0x1B, 0x00, 0x03, 0x00, 0xE2, 0x11, 0xE2, 0x22}, 0x11},
      {"unknown kind", Stream(0x02, {0xE2, 0x11}), 0x07},
      {"window command in kind 10h", Stream(0x10, {0xE2, 0x11}), 0x07},
      {"no stream introducer", {0x00, 0x00, 0x02, 0x00, 0xE2, 0x11}, 0x07},
      {"title longer than the stream", Stream(0x00, {0xE2, 0x11, 0xEF, 9, 'a', 0xE2, 0x22}), 0x11},
      {"all commands", Stream(0x00, {0xE2, 0x11, 0xE2, 0x22}), 0x22},
  };
  for (const StopCase& c : cases) {
    Window window = TestWindow();
    InterpretStream(window, c.stream);
    EXPECT_EQ(window.attribute, c.expectedAttribute) << c.name;
  }
}

TEST(WindowStream, ShortDataIsNotAStream) {
  EXPECT_FALSE(IsWindowStream({0x1B, 0x00, 0x00}));
  EXPECT_FALSE(IsWindowStream({'a', 0x00, 0x00, 0x00}));
  EXPECT_TRUE(IsWindowStream({0x1B, 0x00, 0x00, 0x00}));
}

}  // namespace
}  // namespace desk
