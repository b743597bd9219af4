// The window stream interpreter: each command's effect, queries, field tables, stream bounds.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "desk/dv/objects.h"
#include "desk/dv/window_stream.h"
#include "desk_rig.h"

namespace desk {
namespace {

using Bytes = std::vector<std::uint8_t>;
using desk_test::Stream;

// A cell as (character, attribute).
using Seen = std::pair<int, int>;

// CellAt's result is dereferenced unchecked, so row and column must lie inside the window's
// buffer. The returned pair compares directly with a Seen literal.
Seen Shown(const Window& window, int row, int column) {
  const Cell* cell = CellAt(window, row, column);
  return {cell->character, cell->attribute};
}

// Row 3, column 4 and the 5 by 10 size are the values the query test and the kind-10h test compare
// against, to show those streams move nothing.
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
  // Each command list follows a kind-00h header built by Stream. C3h changes only the visible size
  // and keeps the 5 by 10 buffer, while C5h rebuilds the buffer at 6 by 20 = 120 cells and keeps
  // the visible 5 by 10. EFh takes a length byte and then that many title characters.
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
      {"several in a row",
       {0xD7, 0xC5, 2, 3, 0xC0, 1, 1, 0xE2, 0x70},
       [](const Window& w) {
         return !w.framed && w.rows == 2 && w.cursorRow == 1 && w.attribute == 0x70;
       }},
  };
  for (const CommandCase& c : cases) {
    Window window = TestWindow();
    // A non-empty starting title lets the EFh case with length 0 show that the title is cleared
    // rather than left alone.
    window.title = "Old";
    StreamEffects effects = InterpretStream(window, Stream(0x00, c.commands));
    EXPECT_TRUE(c.holds(window)) << c.name;
    // Kind-00h window commands on their own raise no field-table flag and produce no query
    // answers.
    EXPECT_FALSE(effects.fieldTable) << c.name;
    EXPECT_TRUE(effects.answers.empty()) << c.name;
  }
}

TEST(WindowStream, TheVirtualScreenCommandBlanksTheBufferTheVisibleSizeKeepsIt) {
  Window window = TestWindow();
  window.cells[0].character = 'x';
  window.cursorRow = 3;
  // C3h with a different visible size leaves both the cell contents and the cursor where they
  // were.
  InterpretStream(window, Stream(0x00, {0xC3, 2, 4}));
  EXPECT_EQ(window.cells[0].character, 'x');
  EXPECT_EQ(window.cursorRow, 3);
  // C5h with the window's current 5 by 10 size still blanks every cell and homes the cursor, so
  // the buffer is rebuilt whatever the size.
  InterpretStream(window, Stream(0x00, {0xC5, 5, 10}));
  EXPECT_EQ(window.cells[0].character, ' ');
  EXPECT_EQ(window.cursorRow, 0);
}

// The program's two orders: the menu sends both sizes alike, the prompt only C5h after
// NewWindow with the same size. Either way all of the buffer is shown.
TEST(WindowStream, TheProgramsSizeCommandsShowTheWholeBuffer) {
  Window menu = MakeOwnWindow();
  // The menu sets the visible size first and then the buffer to the same 6 by 21. Since C5h leaves
  // the visible size alone, it is the earlier C3h that makes the two agree.
  InterpretStream(menu, Stream(0x00, {0xC3, 6, 21, 0xC5, 6, 21}));
  Window prompt = MakeWindow("", 4, 65);
  // The prompt sends only C5h, so the check below depends on MakeWindow's visible size already
  // being 4 by 65.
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
  // Bits 2-0 of the command are bits 10-8 of the count, the next byte holds its low eight bits,
  // and the attribute follows. So 91h 00h is 100h = 256 blanks, 97h FFh is 2047, and 90h 00h means
  // 2048. In 40 columns the cursor ends at count / 40, count % 40: 256 gives 6, 16 and 2048 gives
  // 51, 8. Runs of 2 and then 3 continue from the cursor and end at 0, 5.
  const BlanksCase cases[] = {
      {{0x90, 0x3F, 0x4F}, 63, 1, 23},
      {{0x91, 0x00, 0x4F}, 256, 6, 16},
      {{0x97, 0xFF, 0x4F}, 0x7FF, 51, 7},
      {{0x90, 0x00, 0x4F}, 0x800, 51, 8},
      {{0x90, 0x02, 0x4F, 0x90, 0x03, 0x4F}, 5, 0, 5},
  };
  for (const BlanksCase& c : cases) {
    Window window = MakeWindow("", 60, 40);  // 2400 cells: no run reaches the end
    // Pre-filling every cell with x means only the cells the run wrote count as blanks in the
    // tally below.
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
  // E2h 01h followed by ClearWindow leaves the whole buffer in attribute 01h, so any cell the run
  // does not touch shows 01h.
  InterpretStream(window, Stream(0x00, {0xE2, 0x01}));
  ClearWindow(window);
  InterpretStream(window, Stream(0x00, {0xC0, 1, 1}));
  const std::string text = "Name\r\n ";
  // Unlike a text run, WriteText treats CR LF as a line break. Name lands on row 1, and the
  // following blank lands at row 2, column 0, leaving the cursor at column 1.
  WriteText(window, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  // 63 blanks starting at column 1 cover columns 1 to 63 and leave the cursor at 64, the last of
  // the 65 columns, without wrapping.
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
  // 98h 05h is a five-byte run. The bytes a, CR, LF and b fill row 0 of the 4-column window, and c
  // wraps to row 1, column 0. CR and LF are stored as characters, not acted on.
  InterpretStream(window, Stream(0x00, {0x98, 0x05, 'a', 0x0D, 0x0A, 'b', 'c', 0xE2, 0x70}));
  EXPECT_EQ(Shown(window, 0, 1), (Seen{0x0D, 0x1E}));
  EXPECT_EQ(Shown(window, 1, 0), (Seen{'c', 0x1E}));
  EXPECT_EQ(window.cursorRow, 1);
  EXPECT_EQ(window.cursorColumn, 1);
  EXPECT_EQ(window.attribute, 0x70);  // the command after the run

  // 99h 01h counts 100h + 1 = 257 characters, with the same split of bits as the blanks run.
  Bytes longRun = {0x99, 0x01};
  for (int i = 0; i < 257; ++i) longRun.push_back('0' + i % 10);
  Window wide = MakeWindow("", 10, 40);
  // The 257th character has index 256, which puts it at row 256 / 40 = 6, column 16, and makes it
  // the digit 256 % 10 = 6.
  InterpretStream(wide, Stream(0x00, longRun));
  EXPECT_EQ(CellAt(wide, 6, 16)->character, '6');  // the 257th character
  EXPECT_EQ(wide.cursorColumn, 17);

  Window cut = MakeWindow("", 2, 4);
  // The run claims three characters but the stream ends after two, so none of it is written, not
  // even the a.
  InterpretStream(cut, Stream(0x00, {0x98, 0x03, 'a', 'b'}));
  EXPECT_EQ(CellAt(cut, 0, 0)->character, ' ');
}

// The menu's field table for two items with the IDs AA and BB: E5h 18h, then FFh and the table.
Bytes MenuFieldTable() {
  // After FFh come six header bytes: count 3, bits 53h, current input 0, current select 0, pointed
  // colour 09h and selected colour 01h. Three eight-byte entries follow, the first of them of type
  // 40h.
  return Stream(0x00, {0xE5, 0x18, 0xFF, 0x03, 0x53, 0x00, 0x00, 0x09, 0x01,  //
                       2,    9,    2,    9,    0x40, 0,    0,    0,           //
                       3,    1,    3,    18,   0xC0, 'A',  0x1E, 'A',         //
                       4,    1,    4,    18,   0xC0, 'B',  0x2E, 'B'});
}

TEST(WindowStream, AFieldTableKeepsItsHeaderAndEntriesAsWritten) {
  Window window = TestWindow();
  StreamEffects effects = InterpretStream(window, MenuFieldTable());
  EXPECT_TRUE(effects.fieldTable);
  const FieldTable& table = window.fields;
  EXPECT_EQ(table.bits, 0x53);
  EXPECT_EQ(table.currentInput, 0);
  EXPECT_EQ(table.currentSelect, 0);
  EXPECT_EQ(table.pointedColour, 0x09);
  EXPECT_EQ(table.selectedColour, 0x01);
  EXPECT_TRUE(table.twoLetter);
  ASSERT_EQ(table.entries.size(), 3u);
  const FieldEntry& item = table.entries[2];
  EXPECT_EQ(item.firstRow, 4);
  EXPECT_EQ(item.firstColumn, 1);
  EXPECT_EQ(item.lastRow, 4);
  EXPECT_EQ(item.lastColumn, 18);
  EXPECT_EQ(item.type, 0xC0);
  EXPECT_EQ(item.firstKey, 'B');
  EXPECT_EQ(item.colour, 0x2E);
  EXPECT_EQ(item.secondKey, 'B');
  // The bytes as written, from the header on, are the ones the desk last left there.
  Bytes stream = MenuFieldTable();
  // Offset 7 is the count byte, after the 4 header bytes, E5h 18h, and FFh at offset 6.
  EXPECT_EQ(table.lastLeft, Bytes(stream.begin() + 7, stream.end()));
  EXPECT_FALSE(table.address.has_value()) << "a stream interpreted on its own";
}

struct EntrySizeCase {
  const char* name;
  Bytes commands;
  std::size_t entries;
  std::uint8_t lastKey, lastColour, lastSecondKey;
  std::uint8_t attributeAfter;  // E2h 5Ah follows the table: read when the table ends right
};

TEST(WindowStream, EntriesAreEightBytesOnlyAfterTheTwoLetterStyle) {
  // E5h's argument here is 18h, 08h or 38h, whose bits 5-4 are 01, 00 and 11. Only 18h gives
  // eight-byte entries, and with seven-byte entries secondKey stays 0. If the entry size were
  // misjudged, the E2h 5Ah after the table would not be read as a command, and the attribute check
  // would fail.
  const EntrySizeCase cases[] = {
      {"E5h 18h: two-letter",
       {0xE5, 0x18, 0xFF, 2, 0x53, 0,   0,    9,   1,  //
        1,    1,    1,    5, 0xC0, 'A', 0x1E, 'B',     //
        2,    1,    2,    5, 0xC0, 'C', 0x2E, 'D', 0xE2, 0x5A},
       2,
       'C',
       0x2E,
       'D',
       0x5A},
      {"no E5h: seven bytes",
       {0xFF, 2, 0x53, 0, 0,    9,   1,     //
        1,    1, 1,    5, 0xC0, 'A', 0x1E,  //
        2,    1, 2,    5, 0xC0, 'C', 0x2E, 0xE2, 0x5A},
       2,
       'C',
       0x2E,
       0,
       0x5A},
      {"E5h 08h: another style, seven bytes",
       {0xE5, 0x08, 0xFF, 1, 0x53, 0, 0, 9, 1,  //
        2, 1, 2, 5, 0xC0, 'C', 0x2E, 0xE2, 0x5A},
       1,
       'C',
       0x2E,
       0,
       0x5A},
      {"E5h 38h: bits 5-4 are 11, seven bytes",
       {0xE5, 0x38, 0xFF, 1, 0x53, 0, 0, 9, 1,  //
        2, 1, 2, 5, 0xC0, 'C', 0x2E, 0xE2, 0x5A},
       1,
       'C',
       0x2E,
       0,
       0x5A},
  };
  for (const EntrySizeCase& c : cases) {
    Window window = TestWindow();
    InterpretStream(window, Stream(0x00, c.commands));
    ASSERT_EQ(window.fields.entries.size(), c.entries) << c.name;
    const FieldEntry& last = window.fields.entries.back();
    EXPECT_EQ(last.firstKey, c.lastKey) << c.name;
    EXPECT_EQ(last.colour, c.lastColour) << c.name;
    EXPECT_EQ(last.secondKey, c.lastSecondKey) << c.name;
    EXPECT_EQ(window.attribute, c.attributeAfter) << c.name;
  }
}

TEST(WindowStream, TheTwoLetterStyleLastsForItsOwnStreamOnly) {
  Window window = TestWindow();
  // E5h 18h arrives alone in a stream of its own and sets the style only for that stream.
  InterpretStream(window, Stream(0x00, {0xE5, 0x18}));
  // This stream's single entry is seven bytes long; read as eight, it would not fit.
  InterpretStream(window, Stream(0x00, {0xFF, 1, 0x53, 0, 0, 9, 1, 2, 1, 2, 5, 0xC0, 'C', 0x2E}));
  ASSERT_EQ(window.fields.entries.size(), 1u);
  EXPECT_FALSE(window.fields.twoLetter);
}

// Collects each entry's type in table order, so whole tables can be compared at once.
std::vector<std::uint8_t> Types(const Window& window) {
  std::vector<std::uint8_t> types;
  for (const FieldEntry& entry : window.fields.entries) types.push_back(entry.type);
  return types;
}

TEST(WindowStream, FeHAndFdHClearTheFieldBitsAndLeaveThePointer) {
  struct Case {
    std::uint8_t command;
    Bytes types;
  };
  // Entries 1 and 2 are first forced to C3h and C2h. FEh turns both into C0h, clearing bits 1-0,
  // while FDh clears only bit 0 and gives C2h twice. The echo field's 40h is untouched by either
  // command.
  for (const Case& c : {Case{0xFE, {0x40, 0xC0, 0xC0}}, Case{0xFD, {0x40, 0xC2, 0xC2}}}) {
    Window window = TestWindow();
    InterpretStream(window, MenuFieldTable());
    window.fields.entries[1].type = 0xC3;
    window.fields.entries[2].type = 0xC2;
    // currentSelect is set by hand to 3 so the test can show that neither command moves the
    // pointer.
    window.fields.currentSelect = 3;
    InterpretStream(window, Stream(0x00, {c.command}));
    EXPECT_EQ(Types(window), c.types) << int(c.command);
    EXPECT_EQ(window.fields.currentSelect, 3) << int(c.command);
  }
}

TEST(WindowStream, F4hMakesAFillInFieldCurrentAndPutsTheCursorAtItsStart) {
  struct Case {
    std::uint8_t field;
    std::uint8_t currentInput;
    int cursorRow, cursorColumn;
  };
  // Field 1 is a fill-in field at row 2, column 1; field 2 a select field; field 3 a fill-in
  // field at row 3, column 4.
  const Case cases[] = {{1, 1, 2, 1}, {3, 3, 3, 4}, {2, 0, 0, 0}, {4, 0, 0, 0}, {0, 0, 0, 0}};
  // Fields are numbered in table order, not by screen position. F4h acts only on the entries of
  // type 80h here. For the select field 2, the out-of-range 4 and 0, currentInput stays 0 and the
  // cursor stays at its starting 0, 0.
  for (const Case& c : cases) {
    Window window = TestWindow();
    // No E5h precedes this stream, so the three entries are seven bytes each. The table is sent in
    // its own stream before F4h.
    InterpretStream(window, Stream(0x00, {0xFF, 3, 0x11, 0, 0,    0,   0,  //
                                          2,    1, 2,    8, 0x80, 0,   0,  //
                                          1,    1, 1,    8, 0xC0, 'A', 0,  //
                                          3,    4, 3,    8, 0x80, 0,   0}));
    InterpretStream(window, Stream(0x00, {0xF4, c.field}));
    EXPECT_EQ(window.fields.currentInput, c.currentInput) << int(c.field);
    EXPECT_EQ(window.cursorRow, c.cursorRow) << int(c.field);
    EXPECT_EQ(window.cursorColumn, c.cursorColumn) << int(c.field);
  }
}

TEST(WindowStream, AFieldTableThatDoesNotFitTheStreamChangesNothing) {
  Window window = TestWindow();
  Bytes table = MenuFieldTable();
  // Dropping the last byte and rewriting the length's low byte to size - 4 keeps the stream itself
  // consistent. The only fault left is a table whose third entry is one byte short.
  table.pop_back();
  table[2] = std::uint8_t(table.size() - 4);
  StreamEffects effects = InterpretStream(window, table);
  // The table is rejected whole, and none of the two entries that did fit is kept.
  EXPECT_FALSE(effects.fieldTable);
  EXPECT_TRUE(window.fields.entries.empty());
}

TEST(WindowStream, APositionQueryAnswersThePlaceC2hSet) {
  Window window = TestWindow();
  // Kind 01h asks instead of sets, and AAh BBh sit in C2h's argument slot.
  Bytes query = Stream(0x01, {0xC2, 0xAA, 0xBB});
  StreamEffects effects = InterpretStream(window, query);
  ASSERT_EQ(effects.answers.size(), 1u);
  // Offset 5 is C2h's first argument byte, after the 4 header bytes and the C2h itself. The answer
  // carries the window's row 3 and column 4 for that place.
  EXPECT_EQ(effects.answers[0].offset, 5u);
  EXPECT_EQ(effects.answers[0].row, 3);
  EXPECT_EQ(effects.answers[0].column, 4);
  EXPECT_EQ(window.row, 3);  // a query moves nothing
  EXPECT_EQ(window.column, 4);
}

TEST(WindowStream, SetupCommandsOfKindTenAreRecorded) {
  Window window = TestWindow();
  // Kind-10h commands are recorded in window.options and leave the window's own position alone.
  InterpretStream(window, Stream(0x10, {0x84, 0x89, 4, 65, 0xC2, 0xBD, 0x22, 0x23, 0x33}));
  EXPECT_TRUE(window.options.attached);
  EXPECT_EQ(window.options.maxRows, 4);
  EXPECT_EQ(window.options.maxColumns, 65);
  EXPECT_TRUE(window.options.topmost);
  EXPECT_TRUE(window.options.takesInput);
  EXPECT_EQ(window.options.forbidden, 0x0008000Cu);
  EXPECT_EQ(window.row, 3);  // C2h of kind 10h does not move the window
  // A later kind-10h stream can turn off again the flags an earlier one set.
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
  // TestWindow starts with attribute 07h, so 07h means no command ran, and 11h means
  // interpretation stopped before the second E2h. The length word is little-endian: 02h 00h allows
  // two bytes, 7FFFh runs past the data, and 03h 00h cuts E2h off from its argument. A command or
  // title that would run past the end is not carried out.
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

struct SplitCase {
  const char* name;
  Bytes data;
  std::vector<WritePart> parts;
  bool oneStream;
};

TEST(WindowStream, AWriteIsSplitIntoTextAndStreamsAtEscAndAByteBelow20h) {
  // Each expected part is given as (stream, offset, size). ESC followed by a byte below 20h starts
  // a stream of 4 header bytes plus the little-endian length, cut short at the end of the data.
  // ESC followed by 20h or more, or ESC as the last byte, is text. A header missing bytes still
  // makes a stream part of whatever is there.
  const SplitCase cases[] = {
      {"text", {'a', 'b'}, {{false, 0, 2}}, false},
      {"one stream", {0x1B, 0x00, 0x01, 0x00, 0xFE}, {{true, 0, 5}}, true},
      {"text, stream, text",
       {'a', 0x1B, 0x00, 0x01, 0x00, 0xFE, 'b', 'c'},
       {{false, 0, 1}, {true, 1, 5}, {false, 6, 2}},
       false},
      {"two streams",
       {0x1B, 0x00, 0x01, 0x00, 0xD7, 0x1B, 0x10, 0x01, 0x00, 0x84},
       {{true, 0, 5}, {true, 5, 5}},
       false},
      {"ESC and a byte from 20h on is text", {0x1B, 'A', 'b'}, {{false, 0, 3}}, false},
      {"ESC last is text", {'a', 0x1B}, {{false, 0, 2}}, false},
      {"a length word past the end", {0x1B, 0x00, 0x09, 0x00, 0xD7}, {{true, 0, 5}}, true},
      {"a header cut short", {'a', 0x1B, 0x00, 0x01}, {{false, 0, 1}, {true, 1, 3}}, false},
      {"a length word before the end",
       {0x1B, 0x00, 0x01, 0x00, 0xD7, 'x'},
       {{true, 0, 5}, {false, 5, 1}},
       false},
  };
  for (const SplitCase& c : cases) {
    std::vector<WritePart> parts = SplitWrite(c.data);
    ASSERT_EQ(parts.size(), c.parts.size()) << c.name;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      EXPECT_EQ(parts[i].stream, c.parts[i].stream) << c.name << " " << i;
      EXPECT_EQ(parts[i].offset, c.parts[i].offset) << c.name << " " << i;
      EXPECT_EQ(parts[i].size, c.parts[i].size) << c.name << " " << i;
    }
    // In these cases IsWindowStream is true only when the whole write is one stream part starting
    // at offset 0, even if its length word overshoots.
    EXPECT_EQ(IsWindowStream(c.data), c.oneStream) << c.name;
  }
}

}  // namespace
}  // namespace desk
