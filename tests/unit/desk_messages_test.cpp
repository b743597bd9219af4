// The object messages served through Desk::serve: exact stack results and trace lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk_rig.h"

namespace desk {
namespace {

using namespace dv_api;

using Bytes = std::vector<std::uint8_t>;
using Results = std::vector<std::uint32_t>;
using desk_test::DeskRig;
using desk_test::Stream;

// Each handle is a segment in its high word with offset 0, so the own window is segment 2000h and
// the own keyboard 2010h.
constexpr std::uint32_t kOwnWindow = 0x20000000;
constexpr std::uint32_t kOwnKeyboard = 0x20100000;
constexpr std::uint32_t kTitle = 0x10000000;  // 1000:0000

// The menu's own window, 6 rows by 20 columns against the right edge, items AA and BB. The
// table's header starts 7 bytes into the stream, its entries 13 bytes in, 8 bytes each.
Bytes MenuFieldTable() {
  // Stream(mode, bytes) gives ESC, the mode byte, a 16-bit little-endian length, then the bytes.
  // The traces show this, with 1B 00 11 00 for 17 bytes. So the header's 7 bytes are that 4-byte
  // prefix plus three, and the entries' 13 are those 7 plus the header's 6.
  return Stream(0x00, {0xE5, 0x18, 0xFF, 0x03, 0x53, 0x00, 0x00, 0x09, 0x01,  //
                       2,    9,    2,    9,    0x40, 0,    0,    0,           //
                       3,    1,    3,    18,   0xC0, 'A',  0x01, 'A',         //
                       4,    1,    4,    18,   0xC0, 'B',  0x01, 'B'});
}
constexpr std::uint32_t kTableHeader = DeskRig::kData + 7;
// The type byte is the fifth byte of each entry: 13 + 4 = 17 for the first, then 8 bytes on for
// each of the other two entries.
constexpr std::uint32_t kEntryTypes[3] = {DeskRig::kData + 17, DeskRig::kData + 25,
                                          DeskRig::kData + 33};

// The prompt's field table: one input field of 63 cells.
Bytes PromptFieldTable() {
  // The 9 header bytes and one 8-byte entry make 17 bytes, which the write's trace shows as the
  // length 11 00.
  return Stream(0x00, {0xE5, 0x18, 0xFF, 0x01, 0x11, 0x00, 0x00, 0x00, 0x00,  //
                       2, 1, 2, 63, 0x80, 0, 0, 0});
}

// The menu as the program builds it: the table is the last write at DeskRig::kData, so it stays
// there for the reads; then BDh and the own keyboard in field mode.
void BuildMenu(DeskRig& rig) {
  rig.write(kOwnWindow, Stream(0x00, {0xD7}));
  rig.write(kOwnWindow, Stream(0x00, {0xC3, 6, 20}));
  rig.write(kOwnWindow, Stream(0x00, {0xC5, 6, 20}));
  rig.write(kOwnWindow, Stream(0x00, {0xC2, 0, 60}));
  // The BDh stream goes to 10000400h and is sent as a 5-byte plain write (4-byte prefix plus BDh),
  // so it does not overwrite the table at DeskRig::kData.
  rig.memory.put(0x10000400, Stream(0x10, {0xBD}));
  rig.message(kMessageWrite, kSelectorHandle, kOwnWindow, {0x10000400, 5});
  rig.write(kOwnWindow, MenuFieldTable());
  // Message ten to a keyboard adds flags, here 1.
  rig.message(kMessageAddTo, kSelectorHandle, kOwnKeyboard, {1});
}

// Sends the single command FEh from another place than the table's.
void ResetFields(DeskRig& rig) {
  // This uses the same address as BuildMenu's BDh stream, so the table at DeskRig::kData keeps
  // whatever the desk last wrote back into it.
  rig.memory.put(0x10000400, Stream(0x00, {0xFE}));
  rig.message(kMessageWrite, kSelectorHandle, kOwnWindow, {0x10000400, 5});
}

// Puts the title at kTitle and sends NEW with its address, length, rows, columns and four zero
// words. Returns the first result, or 0 when the stack comes back empty.
std::uint32_t NewWindow(DeskRig& rig, const std::string& title, int rows, int columns) {
  rig.memory.put(kTitle, title);
  Results results = rig.message(kMessageNew, kSelectorWindow, 0,
                                {kTitle, std::uint32_t(title.size()), std::uint32_t(rows),
                                 std::uint32_t(columns), 0, 0, 0, 0});
  return results.empty() ? 0 : results[0];
}

TEST(DeskMessages, TheOwnObjectsHaveFixedHandles) {
  DeskRig rig;
  // The fixed handles come back even on a fresh desk, and each query leaves one trace line.
  EXPECT_EQ(rig.message(kMessageHandle, kSelectorOwnWindow, 0), Results{kOwnWindow});
  EXPECT_EQ(rig.message(kMessageHandle, kSelectorOwnKeyboard, 0), Results{kOwnKeyboard});
  EXPECT_EQ(rig.traceLines(),
            (std::vector<std::string>{"ownwindow -> 20000000", "ownkeyboard -> 20100000"}));
}

TEST(DeskMessages, NewObjectsTakeTheNextSegmentsAndFreedHandlesAreNotReused) {
  DeskRig rig;
  // The first new object takes segment 2020h, and the trace gives rows and columns as two hex
  // digits, so 65 columns shows as 41.
  EXPECT_EQ(NewWindow(rig, "Menu", 4, 65), 0x20200000u);
  EXPECT_EQ(rig.lastTrace(), "newwindow \"Menu\" rows=04 cols=41 -> 20200000");
  EXPECT_EQ(rig.message(kMessageNew, kSelectorKeyboard, 0), Results{0x20300000});
  EXPECT_EQ(rig.lastTrace(), "newkeyboard -> 20300000");
  EXPECT_EQ(rig.message(kMessageFree, kSelectorHandle, 0x20200000), Results{});
  EXPECT_EQ(rig.lastTrace(), "free 20200000");
  // After 2020h was freed, the next window still takes 2040h, past the keyboard's 2030h.
  EXPECT_EQ(NewWindow(rig, "", 1, 1), 0x20400000u);
  EXPECT_EQ(rig.lastTrace(), "newwindow \"\" rows=01 cols=01 -> 20400000");
}

TEST(DeskMessages, WritesLeaveNoResultsAndTraceTheirBytes) {
  DeskRig rig;
  // The trace quotes the bytes. A quote and a backslash get a backslash, CR and LF become \r and
  // \n, and a byte like DBh shows as \xDB.
  EXPECT_EQ(rig.write(kOwnWindow, {'H', 'i', '"', '\\', 0x0D, 0x0A, 0xDB}), Results{});
  EXPECT_EQ(rig.lastTrace(), "write 20000000 \"Hi\\\"\\\\\\r\\n\\xDB\"");
  // A write that is one whole stream is traced as "stream" with its bytes in hex, prefix included.
  EXPECT_EQ(rig.write(kOwnWindow, Stream(0x00, {0xFE})), Results{});
  EXPECT_EQ(rig.lastTrace(), "stream 20000000 1B 00 01 00 FE");
  EXPECT_EQ(rig.write(kOwnWindow, {0x1B, 0x00, 0x01}), Results{});  // too short for a stream
  EXPECT_EQ(rig.lastTrace(), "write 20000000 \"\\x1B\\x00\\x01\"");
}

TEST(DeskMessages, AFieldTableStreamLeavesNoResult) {
  DeskRig rig;
  // The prompt takes 20200000 as the first new object, which is the handle the last trace names.
  std::uint32_t prompt = NewWindow(rig, "", 4, 65);
  EXPECT_EQ(rig.write(kOwnWindow, MenuFieldTable()), Results{});
  EXPECT_EQ(rig.write(prompt, PromptFieldTable()), Results{});
  EXPECT_EQ(rig.lastTrace(),
            "stream 20200000 1B 00 11 00 E5 18 FF 01 11 00 00 00 00 02 01 02 3F 80 00 00 00");
}

TEST(DeskMessages, AWriteShowsTheTextAroundItsStreams) {
  DeskRig rig("key Enter\n");
  // The bytes 1B 00 03 00 C0 00 05 form a complete stream inside the text, yet the trace below
  // still shows the write as one quoted text.
  Bytes data = {'a', 0x1B, 0x00, 0x03, 0x00, 0xC0, 0x00, 0x05, 'b', 0x1B, 'c'};
  EXPECT_EQ(rig.write(kOwnWindow, data), Results{});
  EXPECT_EQ(rig.lastTrace(), "write 20000000 \"a\\x1B\\x00\\x03\\x00\\xC0\\x00\\x05b\\x1Bc\"");
  rig.message(kMessageRead, kSelectorHandle, kOwnKeyboard);  // a keystroke read dumps the screen
  std::vector<std::vector<std::string>> dumps = rig.dumps();
  ASSERT_EQ(dumps.size(), 1u);
  // The own window's content starts at row 1, column 1: "a", then "b" where C0h put the
  // cursor, then ESC (shown as the code page's arrow) and "c".
  const std::string shown = "\u2502a    b\u2190c ";
  // C0h 00 05 puts b five cells past a's column, with four blanks between. In the dump, the
  // frame's bar is at screen column 0, a at 1 and b at 6.
  EXPECT_EQ(dumps[0][1].substr(0, shown.size()), shown);
}

TEST(DeskMessages, APositionQueryWritesItsAnswerIntoTheCallersStream) {
  DeskRig rig;
  // Mode 01h makes the stream a query: the desk writes its answer over the two bytes that follow
  // C2h.
  EXPECT_EQ(rig.write(kOwnWindow, Stream(0x01, {0xC2, 0x00, 0x00})), Results{});
  // The own window's content starts at row 1, column 1: the answer is that place, as C2h sets it.
  EXPECT_EQ(rig.memory.get(DeskRig::kData, 7), (Bytes{0x1B, 0x01, 0x03, 0x00, 0xC2, 0x01, 0x01}));
  // The trace shows the bytes as sent and the answer after the arrow.
  EXPECT_EQ(rig.lastTrace(), "stream 20000000 1B 01 03 00 C2 00 00 -> 01 01");

  rig.write(kOwnWindow, Stream(0x00, {0xC2, 4, 9}));
  // The EEh bytes are placeholders. The answer replaces them at offset 5, which is the 4-byte
  // prefix plus C2h.
  rig.write(kOwnWindow, Stream(0x01, {0xC2, 0xEE, 0xEE}));
  EXPECT_EQ(rig.memory.get(DeskRig::kData + 5, 2), (Bytes{0x04, 0x09}));
}

TEST(DeskMessages, WriteWithAttributesAndKeyboardFlagsShareMessageTen) {
  DeskRig rig;
  rig.memory.put(0x10000000, std::string("ab"));
  rig.memory.put(0x10000010, Bytes{0x1F, 0x70});
  // Message ten to a window takes a text address and length and an attribute address and length,
  // and is traced as writeattr with the attribute bytes in hex.
  EXPECT_EQ(rig.message(kMessageAddTo, kSelectorHandle, kOwnWindow, {0x10000000, 2, 0x10000010, 2}),
            Results{});
  EXPECT_EQ(rig.lastTrace(), "writeattr 20000000 \"ab\" 1F 70");
  EXPECT_EQ(rig.message(kMessageAddTo, kSelectorHandle, kOwnKeyboard, {1}), Results{});
  EXPECT_EQ(rig.lastTrace(), "addflags 20100000 01");
  // SUB FROM removes keyboard flags and traces them as four hex digits.
  EXPECT_EQ(rig.message(kMessageSubFrom, kSelectorHandle, kOwnKeyboard, {2}), Results{});
  EXPECT_EQ(rig.lastTrace(), "removeflags 20100000 0002");
}

TEST(DeskMessages, MessageTenToAFreedWindowStillTakesFourParameters) {
  DeskRig rig;
  std::uint32_t window = NewWindow(rig, "", 2, 2);
  rig.message(kMessageFree, kSelectorHandle, window);
  // The empty result shows all four words were popped although the handle names a freed window.
  // The zero lengths give an empty text and no attribute bytes.
  EXPECT_EQ(rig.message(kMessageAddTo, kSelectorHandle, window, {0x10000000, 0, 0x10000000, 0}),
            Results{});
  EXPECT_EQ(rig.lastTrace(), "writeattr 20200000 \"\"");
}

TEST(DeskMessages, BadLengthsReadNothingOrStopAtTheSegmentsEnd) {
  DeskRig rig;
  // A length of FFFFh reads nothing at all.
  EXPECT_EQ(rig.message(kMessageWrite, kSelectorHandle, kOwnWindow, {0x10000000, 0x0000FFFF}),
            Results{});
  EXPECT_EQ(rig.lastTrace(), "write 20000000 \"\"");
  rig.memory.put(0x1000FFFE, std::string("xy"));
  // From offset FFFEh only two bytes remain in the segment, so the 7FFFh length yields just "xy".
  rig.message(kMessageWrite, kSelectorHandle, kOwnWindow, {0x1000FFFE, 0x7FFF});
  EXPECT_EQ(rig.lastTrace(), "write 20000000 \"xy\"");
}

TEST(DeskMessages, AMenuReadReturnsARecordOfTheChosenFieldInTheDesksArea) {
  // Three reads take the three script lines in turn: Down Enter, then text aa, then Esc.
  DeskRig rig("key Down Enter\ntext aa\nkey Esc\n");
  BuildMenu(rig);
  // The read answers an address in the desk's own area at D0000000h and the record's length.
  EXPECT_EQ(rig.message(kMessageRead, kSelectorHandle, kOwnKeyboard), (Results{0xD0000000, 2}));
  // The record is the chosen field's number and 'Y'. Down then Enter chose item BB, the third
  // entry.
  EXPECT_EQ(rig.memory.get(0xD0000000, 2), (Bytes{3, 'Y'}));
  EXPECT_EQ(rig.lastTrace(), "read 20100000 -> 03 59");
  ResetFields(rig);
  EXPECT_EQ(rig.message(kMessageRead, kSelectorHandle, kOwnKeyboard), (Results{0xD0000000, 2}));
  // Typing aa picks item AA, the second entry.
  EXPECT_EQ(rig.memory.get(0xD0000000, 2), (Bytes{2, 'Y'}));
  ResetFields(rig);
  // Esc ends the read with an empty record, and status then answers 1Bh.
  EXPECT_EQ(rig.message(kMessageRead, kSelectorHandle, kOwnKeyboard), (Results{0xD0000000, 0}));
  EXPECT_EQ(rig.lastTrace(), "read 20100000 ->");
  EXPECT_EQ(rig.message(kMessageStatus, kSelectorHandle, kOwnKeyboard), Results{0x1B});
  // With the script spent, a further read still answers an empty record.
  EXPECT_EQ(rig.message(kMessageRead, kSelectorHandle, kOwnKeyboard), (Results{0xD0000000, 0}));
}

// One run of the menu: its key script, what the caller's table holds afterwards, and the status
// answered after the read.
struct InPlaceCase {
  const char* name;
  const char* keys;
  Bytes header;  // the table's header in the caller's memory after the read
  Bytes types;   // its entries' type bytes
  // The byte the status message answers after the read.
  std::uint8_t status;
};

// Header byte 3 follows the field the pointer ends on: 3 after Down, 2 after a click on AA or with
// no move. A chosen entry's type goes from C0h to C3h; a right press or Esc chooses none.
TEST(DeskMessages, TheReadWritesBackIntoTheTableInTheCallersMemory) {
  const InPlaceCase cases[] = {
      {"Enter on the pointer", "key Down Enter", {3, 0x53, 0, 3, 9, 1}, {0x40, 0xC0, 0xC3}, 0x00},
      {"two letters", "text bb", {3, 0x53, 0, 3, 9, 1}, {0x40, 0xC0, 0xC3}, 0x01},
      {"a left press", "click left 3 65", {3, 0x53, 0, 2, 9, 1}, {0x40, 0xC3, 0xC0}, 0x01},
      {"a right press",
       "key Down\nclick right 5 79",
       {3, 0x53, 0, 3, 9, 1},
       {0x40, 0xC0, 0xC0},
       0x02},
      {"Esc", "key Esc", {3, 0x53, 0, 2, 9, 1}, {0x40, 0xC0, 0xC0}, 0x1B},
  };
  for (const InPlaceCase& c : cases) {
    // A fresh rig for each case, so no field state or script carries over.
    DeskRig rig(c.keys);
    BuildMenu(rig);
    rig.message(kMessageRead, kSelectorHandle, kOwnKeyboard);
    EXPECT_EQ(rig.memory.get(kTableHeader, 6), c.header) << c.name;
    Bytes types;
    for (std::uint32_t at : kEntryTypes) types.push_back(rig.memory.get(at, 1)[0]);
    EXPECT_EQ(types, c.types) << c.name;
    EXPECT_EQ(rig.message(kMessageStatus, kSelectorHandle, kOwnKeyboard), Results{c.status})
        << c.name;
  }
}

TEST(DeskMessages, FeHClearsTheBitsInTheCallersTableAndKeepsThePointer) {
  DeskRig rig("key Down Enter\n");
  BuildMenu(rig);
  rig.message(kMessageRead, kSelectorHandle, kOwnKeyboard);
  // FEh after the read keeps byte 3 at 3 but returns the third entry's type from C3h to C0h.
  ResetFields(rig);
  EXPECT_EQ(rig.memory.get(kTableHeader, 6), (Bytes{3, 0x53, 0, 3, 9, 1}));
  EXPECT_EQ(rig.memory.get(kEntryTypes[2], 1), Bytes{0xC0});
}

TEST(DeskMessages, ATableChangedAfterItsWriteIsTracedOnceAndUsedAsItIs) {
  DeskRig rig("text zz\nkey Esc\n");
  BuildMenu(rig);
  // Past the 6-byte header and the 8-byte first entry, offset 5 of the second entry is item AA's
  // first letter.
  rig.memory.put(kTableHeader + 6 + 8 + 5, Bytes{'Z'});  // item AA's first key, now ZA
  rig.memory.put(kTableHeader + 6 + 8 + 7, Bytes{'Z'});  // and its second: ZZ
  // Typing zz now matches the changed item, so the record is 02 59.
  EXPECT_EQ(rig.message(kMessageRead, kSelectorHandle, kOwnKeyboard), (Results{0xD0000000, 2}));
  std::vector<std::string> lines = rig.traceLines();
  ASSERT_GE(lines.size(), 2u);
  // The change is traced once, just before the read that uses it.
  EXPECT_EQ(lines[lines.size() - 2], "fieldtable 20000000 changed");
  EXPECT_EQ(lines.back(), "read 20100000 -> 02 59");
  EXPECT_EQ(rig.memory.get(kEntryTypes[1], 1), Bytes{0xC3}) << "written back into it";
  ResetFields(rig);  // nothing changed since the desk last wrote: no trace
  EXPECT_EQ(rig.lastTrace(), "stream 20000000 1B 00 01 00 FE");
  rig.memory.put(kTableHeader + 3, Bytes{0x01});  // the program overwrites the pointer
  ResetFields(rig);
  lines = rig.traceLines();
  // The program's own change to byte 3 is traced again, at the next stream that reaches the table.
  EXPECT_EQ(lines[lines.size() - 2], "fieldtable 20000000 changed");
  EXPECT_EQ(lines.back(), "stream 20000000 1B 00 01 00 FE");
  rig.message(kMessageRead, kSelectorHandle, kOwnKeyboard);
  // The script is spent, so the read answers nothing, but it still writes the table back.
  EXPECT_EQ(rig.lastTrace(), "read 20100000 ->");
  EXPECT_EQ(rig.memory.get(kTableHeader + 3, 1), Bytes{2}) << "byte 3 named the echo field";
}

TEST(DeskMessages, ATableOverwrittenByTheNextCallsIsCaught) {
  DeskRig rig("key Enter\n");
  BuildMenu(rig);
  // The table was a local that is gone: the next write reuses its bytes.
  rig.write(kOwnWindow, Stream(0x00, {0xC0, 0x00, 0x00, 0xC0, 0x00, 0x00, 0xC0, 0x00, 0x00}));
  rig.message(kMessageRead, kSelectorHandle, kOwnKeyboard);
  std::vector<std::string> lines = rig.traceLines();
  // The overwrite is caught at the read, in the line before the read's own trace.
  EXPECT_EQ(lines[lines.size() - 2], "fieldtable 20000000 changed");
}

TEST(DeskMessages, ReadLinesAnswerWhateverTheMode) {
  // A "read" script line answers its hex bytes as they stand, even with the keyboard in field
  // mode; a bare "read" answers an empty record.
  DeskRig rig("read 05 FF\nread\n");
  BuildMenu(rig);
  EXPECT_EQ(rig.message(kMessageRead, kSelectorHandle, kOwnKeyboard), (Results{0xD0000000, 2}));
  EXPECT_EQ(rig.lastTrace(), "read 20100000 -> 05 FF");
  EXPECT_EQ(rig.message(kMessageRead, kSelectorHandle, kOwnKeyboard), (Results{0xD0000000, 0}));
}

// The prompt as the program runs it; returns the read's results and the status.
struct PromptOutcome {
  // The read's results: an address and a length, or whatever else the stack held.
  Results read;
  // The record bytes copied from the desk's area, empty when the read gave no length.
  Bytes data;
  // What the status message answered after the read.
  Results status;
};

// Builds the prompt window and its field table, makes a keyboard, attaches it with OPEN and adds
// flags 3. Then it reads once and asks the status.
PromptOutcome RunPrompt(DeskRig& rig) {
  std::uint32_t window = NewWindow(rig, "Menu", 4, 65);
  rig.write(window, Stream(0x00, {0xC5, 4, 65}));
  rig.write(window, Stream(0x00, {0xC2, 10, 7}));  // where the program's 1023h would put it
  rig.write(window, Stream(0x00, {0xC0, 1, 1}));
  rig.write(window, {'N', 'a', 'm', 'e', 0x0D, 0x0A, ' '});
  rig.write(window, Stream(0x00, {0x90, 0x3F, 0x1E}));
  rig.write(window, PromptFieldTable());
  // at(0) throws if NEW leaves nothing on the stack.
  std::uint32_t keyboard = rig.message(kMessageNew, kSelectorKeyboard, 0).at(0);
  // OPEN takes the window handle as its parameter and leaves no result.
  EXPECT_EQ(rig.message(kMessageOpen, kSelectorHandle, keyboard, {window}), Results{});
  EXPECT_EQ(rig.lastTrace(), "attach 20300000 20200000");
  rig.message(kMessageAddTo, kSelectorHandle, keyboard, {3});
  PromptOutcome outcome;
  outcome.read = rig.message(kMessageRead, kSelectorHandle, keyboard);
  // The record is copied only when the read answered both an address and a length.
  outcome.data = rig.memory.get(0xD0000000, outcome.read.size() == 2 ? outcome.read[1] : 0);
  outcome.status = rig.message(kMessageStatus, kSelectorHandle, keyboard);
  return outcome;
}

TEST(DeskMessages, ThePromptsKeyboardReadsTheFieldsSixtyThreeCells) {
  DeskRig rig("text report.txt\nkey Enter\n");
  PromptOutcome outcome = RunPrompt(rig);
  // The read answers all 63 cells of the field, the 3Fh in the prompt's table.
  EXPECT_EQ(outcome.read, (Results{0xD0000000, 63}));
  EXPECT_EQ(std::string(outcome.data.begin(), outcome.data.end()),
            "report.txt" + std::string(53, ' '));
  EXPECT_EQ(outcome.status, Results{0x00});
  std::vector<std::string> lines = rig.traceLines();
  std::string blanks;
  // Each blank cell is traced as 20.
  for (int i = 0; i < 53; ++i) blanks += " 20";
  EXPECT_EQ(lines[lines.size() - 2], "read 20300000 -> 72 65 70 6F 72 74 2E 74 78 74" + blanks);
  EXPECT_EQ(lines.back(), "status 20300000 -> 00");
  // The table in the caller's memory: F4h-less, the field the read typed in is current and
  // modified.
  EXPECT_EQ(rig.memory.get(DeskRig::kData + 7, 6), (Bytes{1, 0x11, 1, 0, 0, 0}));
  // The input entry's type byte, 80h in the table as written, comes back as 81h.
  EXPECT_EQ(rig.memory.get(DeskRig::kData + 17, 1), Bytes{0x81});
}

// Esc, the script running out and a right press all cancel, yet each still gives the field's 63
// cells: abc and 60 blanks.
TEST(DeskMessages, ACancelledPromptGivesItsCellsAndTheStatusOfHowItEnded) {
  struct Case {
    const char* keys;
    std::uint8_t status;
  };
  for (const Case& c : {Case{"text abc\nkey Esc\n", 0x1B}, Case{"text abc\n", 0x1B},
                        Case{"text abc\nclick right 12 20\n", 0x02}}) {
    DeskRig rig(c.keys);
    PromptOutcome outcome = RunPrompt(rig);
    EXPECT_EQ(outcome.read, (Results{0xD0000000, 63})) << c.keys;
    EXPECT_EQ(std::string(outcome.data.begin(), outcome.data.end()), "abc" + std::string(60, ' '))
        << c.keys;
    EXPECT_EQ(outcome.status, Results{c.status}) << c.keys;
  }
}

TEST(DeskMessages, StatusIsZeroUntilAReadSetsIt) {
  DeskRig rig;
  EXPECT_EQ(rig.message(kMessageStatus, kSelectorHandle, kOwnKeyboard), Results{0x00});
  // A window answers status 0 as well.
  EXPECT_EQ(rig.message(kMessageStatus, kSelectorHandle, kOwnWindow), Results{0x00});
}

TEST(DeskMessages, EveryReadDumpsTheScreenFirst) {
  DeskRig rig("key Enter\n");
  BuildMenu(rig);
  rig.memory.put(0x10000000, std::string("  Title             "));
  // Twenty attribute bytes of 01h, one for each title character.
  rig.memory.put(0x10000020, Bytes(20, 0x01));
  rig.message(kMessageAddTo, kSelectorHandle, kOwnWindow, {0x10000000, 20, 0x10000020, 20});
  rig.message(kMessageRead, kSelectorHandle, kOwnKeyboard);
  // The second read dumps the screen too, though the script has no line left for it.
  rig.message(kMessageRead, kSelectorHandle, kOwnKeyboard);
  std::vector<std::vector<std::string>> dumps = rig.dumps();
  ASSERT_EQ(dumps.size(), 2u);
  // One line for each of the screen's 25 rows.
  ASSERT_EQ(dumps[0].size(), 25u);
  // The 20 title characters fill columns 60 to 79 of the top row, where BuildMenu's C2h 0, 60
  // placed the 20-column window.
  EXPECT_EQ(dumps[0][0], std::string(60, ' ') + "  Title             ");
  EXPECT_EQ(dumps[0][1], std::string(80, ' '));
}

TEST(DeskMessages, ClearRedrawAndUnknownMessages) {
  DeskRig rig;
  EXPECT_EQ(rig.message(kMessageErase, kSelectorHandle, kOwnWindow), Results{});
  EXPECT_EQ(rig.lastTrace(), "clear 20000000");
  EXPECT_EQ(rig.message(kMessageRedraw, kSelectorHandle, kOwnWindow), Results{});
  EXPECT_EQ(rig.lastTrace(), "redraw 20000000");
  // An unknown message is left alone: the handle stays on the stack.
  EXPECT_EQ(rig.message(0x07, 0x00, kOwnWindow), Results{kOwnWindow});
  // The trace shows only the interrupt call, with AX as it was made.
  EXPECT_EQ(rig.lastTrace(), "int 15 AX=1200");
  // With no handle and no parameters nothing is pushed, so the stack stays empty and the trace is
  // the same.
  EXPECT_EQ(rig.message(0x00, 0x02, 0), Results{});
  EXPECT_EQ(rig.lastTrace(), "int 15 AX=1200");
}

}  // namespace
}  // namespace desk
