// The window stream interpreter: each command's effect, queries, field tables, stream bounds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "desk/window_stream.h"
#include "desk_fakes.h"

namespace desk {
namespace {

using Bytes = std::vector<std::uint8_t>;
using desk_test::Stream;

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
      {"C3h buffer",
       {0xC3, 6, 20},
       [](const Window& w) { return w.rows == 6 && w.columns == 20 && w.cells.size() == 120; }},
      {"C4h origin",
       {0xC4, 1, 2},
       [](const Window& w) { return w.originRow == 1 && w.originColumn == 2; }},
      {"C5h visible",
       {0xC5, 4, 65},
       [](const Window& w) { return w.visibleRows == 4 && w.visibleColumns == 65; }},
      {"D7h frame off", {0xD7}, [](const Window& w) { return !w.framed; }},
      {"D7h D6h frame on", {0xD7, 0xD6}, [](const Window& w) { return w.framed; }},
      {"DAh logical", {0xDA}, [](const Window& w) { return w.logicalAttributes; }},
      {"DAh DBh physical", {0xDA, 0xDB}, [](const Window& w) { return !w.logicalAttributes; }},
      {"E2h attribute", {0xE2, 0x1E}, [](const Window& w) { return w.attribute == 0x1E; }},
      {"EFh title", {0xEF, 3, 'T', 'o', 'p'}, [](const Window& w) { return w.title == "Top"; }},
      {"EFh empty title", {0xEF, 0}, [](const Window& w) { return w.title.empty(); }},
      {"F4h current field", {0xF4, 1}, [](const Window& w) { return w.currentField == 1; }},
      {"several in a row",
       {0xD7, 0xC3, 2, 3, 0xC0, 1, 1, 0xE2, 0x70},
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

TEST(WindowStream, TheBufferSizeCommandClearsTheBufferAndHomesTheCursor) {
  Window window = TestWindow();
  window.cells[0].character = 'x';
  window.cursorRow = 3;
  InterpretStream(window, Stream(0x00, {0xC3, 5, 10}));
  EXPECT_EQ(window.cells[0].character, ' ');
  EXPECT_EQ(window.cursorRow, 0);
}

struct RunCase {
  Bytes commands;
  int colouredCells;
};

TEST(WindowStream, AnAttributeRunCountsFromItsCommandByteAndTheNextByte) {
  const RunCase cases[] = {
      {{0x90, 0x3F, 0x4F}, 0x3F},
      {{0x90, 0x00, 0x4F}, 0},
      {{0x91, 0x00, 0x4F}, 256},
      {{0x9F, 0xFF, 0x4F}, 30 * 40},  // more than the buffer: stops at its end
  };
  for (const RunCase& c : cases) {
    Window window = MakeWindow("", 30, 40);
    InterpretStream(window, Stream(0x00, c.commands));
    int coloured = 0;
    for (const Cell& cell : window.cells) coloured += cell.attribute == 0x4F;
    EXPECT_EQ(coloured, c.colouredCells) << int(c.commands[0]) << " " << int(c.commands[1]);
  }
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
  InterpretStream(window, Stream(0x10, {0x84, 0x89, 4, 65, 0xC2, 0xBD, 0x22, 0x23}));
  EXPECT_TRUE(window.options.keepOnTop);
  EXPECT_EQ(window.options.maxRows, 4);
  EXPECT_EQ(window.options.maxColumns, 65);
  EXPECT_TRUE(window.options.positionFixed);
  EXPECT_TRUE(window.options.takesInput);
  EXPECT_EQ(window.options.optionBits, 0x000C);
  EXPECT_EQ(window.row, 3);  // C2h of kind 10h does not move the window
  InterpretStream(window, Stream(0x10, {0xBC}));
  EXPECT_FALSE(window.options.takesInput);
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
