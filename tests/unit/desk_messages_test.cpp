// The object messages served through Desk::serve: exact stack results and trace lines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk_fakes.h"

namespace desk {
namespace {

using Bytes = std::vector<std::uint8_t>;
using Results = std::vector<std::uint32_t>;
using desk_test::DeskRig;
using desk_test::Stream;

constexpr std::uint32_t kOwnWindow = 0x20000000;
constexpr std::uint32_t kOwnKeyboard = 0x20100000;
constexpr std::uint32_t kTitle = 0x10000000;  // 1000:0000

// The menu's own window, 6 rows by 20 columns against the right edge, items AA and BB.
Bytes MenuFieldTable() {
  return Stream(0x00, {0xE5, 0x18, 0xFF, 0x03, 0x53, 0x00, 0x00, 0x09, 0x01,  //
                       2,    9,    2,    9,    0x40, 0,    0,    0,           //
                       3,    1,    3,    18,   0xC0, 'A',  0x01, 'A',         //
                       4,    1,    4,    18,   0xC0, 'B',  0x01, 'B'});
}

// The prompt's field table: one input field of 63 cells.
Bytes PromptFieldTable() {
  return Stream(0x00, {0xE5, 0x18, 0xFF, 0x01, 0x11, 0x00, 0x00, 0x00, 0x00,  //
                       2, 1, 2, 63, 0x80, 0, 0, 0});
}

void BuildMenu(DeskRig& rig) {
  rig.write(kOwnWindow, Stream(0x00, {0xD7}));
  rig.write(kOwnWindow, Stream(0x00, {0xC3, 6, 20}));
  rig.write(kOwnWindow, Stream(0x00, {0xC5, 6, 20}));
  rig.write(kOwnWindow, Stream(0x00, {0xC2, 0, 60}));
  rig.write(kOwnWindow, MenuFieldTable());
}

std::uint32_t NewWindow(DeskRig& rig, const std::string& title, int rows, int columns) {
  rig.memory.put(kTitle, title);
  Results results = rig.message(0x01, 0x08, 0,
                                {kTitle, std::uint32_t(title.size()), std::uint32_t(rows),
                                 std::uint32_t(columns), 0, 0, 0, 0});
  return results.empty() ? 0 : results[0];
}

TEST(DeskMessages, TheOwnObjectsHaveFixedHandles) {
  DeskRig rig;
  EXPECT_EQ(rig.message(0x00, 0x01, 0), Results{kOwnWindow});
  EXPECT_EQ(rig.message(0x00, 0x05, 0), Results{kOwnKeyboard});
  EXPECT_EQ(rig.traceLines(),
            (std::vector<std::string>{"ownwindow -> 20000000", "ownkeyboard -> 20100000"}));
}

TEST(DeskMessages, NewObjectsTakeTheNextSegmentsAndFreedHandlesAreNotReused) {
  DeskRig rig;
  EXPECT_EQ(NewWindow(rig, "Menu", 4, 65), 0x20200000u);
  EXPECT_EQ(rig.lastTrace(), "newwindow \"Menu\" rows=04 cols=41 -> 20200000");
  EXPECT_EQ(rig.message(0x01, 0x0A, 0), Results{0x20300000});
  EXPECT_EQ(rig.lastTrace(), "newkeyboard -> 20300000");
  EXPECT_EQ(rig.message(0x02, 0x00, 0x20200000), Results{});
  EXPECT_EQ(rig.lastTrace(), "free 20200000");
  EXPECT_EQ(NewWindow(rig, "", 1, 1), 0x20400000u);
  EXPECT_EQ(rig.lastTrace(), "newwindow \"\" rows=01 cols=01 -> 20400000");
}

TEST(DeskMessages, WritesLeaveNoResultsAndTraceTheirBytes) {
  DeskRig rig;
  EXPECT_EQ(rig.write(kOwnWindow, {'H', 'i', '"', '\\', 0x0D, 0x0A, 0xDB}), Results{});
  EXPECT_EQ(rig.lastTrace(), "write 20000000 \"Hi\\\"\\\\\\r\\n\\xDB\"");
  EXPECT_EQ(rig.write(kOwnWindow, Stream(0x00, {0xFE})), Results{});
  EXPECT_EQ(rig.lastTrace(), "stream 20000000 1B 00 01 00 FE");
  EXPECT_EQ(rig.write(kOwnWindow, {0x1B, 0x00, 0x01}), Results{});  // too short for a stream
  EXPECT_EQ(rig.lastTrace(), "write 20000000 \"\\x1B\\x00\\x01\"");
}

TEST(DeskMessages, AFieldTableStreamLeavesTheWindowsOwnHandle) {
  DeskRig rig;
  std::uint32_t prompt = NewWindow(rig, "", 4, 65);
  EXPECT_EQ(rig.write(kOwnWindow, MenuFieldTable()), Results{kOwnWindow});
  EXPECT_EQ(rig.write(prompt, PromptFieldTable()), Results{prompt});
  EXPECT_EQ(rig.lastTrace(),
            "stream 20200000 1B 00 11 00 E5 18 FF 01 11 00 00 00 00 02 01 02 3F 80 00 00 00");
}

TEST(DeskMessages, APositionQueryWritesItsAnswerIntoTheCallersStream) {
  DeskRig rig;
  EXPECT_EQ(rig.write(kOwnWindow, Stream(0x01, {0xC2, 0x00, 0x00})), Results{});
  EXPECT_EQ(rig.memory.get(DeskRig::kData, 7), (Bytes{0x1B, 0x01, 0x03, 0x00, 0xC2, 0x02, 0x02}));
  EXPECT_EQ(rig.lastTrace(), "stream 20000000 1B 01 03 00 C2 00 00 -> 02 02");

  rig.write(kOwnWindow, Stream(0x00, {0xC2, 4, 9}));
  rig.write(kOwnWindow, Stream(0x01, {0xC2, 0xEE, 0xEE}));
  EXPECT_EQ(rig.memory.get(DeskRig::kData + 5, 2), (Bytes{0x05, 0x0A}));
}

TEST(DeskMessages, WriteWithAttributesAndKeyboardFlagsShareMessageTen) {
  DeskRig rig;
  rig.memory.put(0x10000000, std::string("ab"));
  rig.memory.put(0x10000010, Bytes{0x1F, 0x70});
  EXPECT_EQ(rig.message(0x0A, 0x00, kOwnWindow, {0x10000000, 2, 0x10000010, 2}), Results{});
  EXPECT_EQ(rig.lastTrace(), "writeattr 20000000 \"ab\" 1F 70");
  EXPECT_EQ(rig.message(0x0A, 0x00, kOwnKeyboard, {1}), Results{});
  EXPECT_EQ(rig.lastTrace(), "addflags 20100000 01");
  EXPECT_EQ(rig.message(0x0B, 0x00, kOwnKeyboard, {2}), Results{});
  EXPECT_EQ(rig.lastTrace(), "removeflags 20100000 0002");
}

TEST(DeskMessages, MessageTenToAFreedWindowStillTakesFourParameters) {
  DeskRig rig;
  std::uint32_t window = NewWindow(rig, "", 2, 2);
  rig.message(0x02, 0x00, window);
  EXPECT_EQ(rig.message(0x0A, 0x00, window, {0x10000000, 0, 0x10000000, 0}), Results{});
  EXPECT_EQ(rig.lastTrace(), "writeattr 20200000 \"\"");
}

TEST(DeskMessages, BadLengthsReadNothingOrStopAtTheSegmentsEnd) {
  DeskRig rig;
  EXPECT_EQ(rig.message(0x05, 0x00, kOwnWindow, {0x10000000, 0x0000FFFF}), Results{});
  EXPECT_EQ(rig.lastTrace(), "write 20000000 \"\"");
  rig.memory.put(0x1000FFFE, std::string("xy"));
  rig.message(0x05, 0x00, kOwnWindow, {0x1000FFFE, 0x7FFF});
  EXPECT_EQ(rig.lastTrace(), "write 20000000 \"xy\"");
}

TEST(DeskMessages, AMenuReadReturnsTheFieldNumberInTheDesksArea) {
  DeskRig rig("key Down Enter\ntext aa\nkey Esc\n");
  BuildMenu(rig);
  EXPECT_EQ(rig.message(0x04, 0x00, kOwnKeyboard), (Results{0xD0000000, 1}));
  EXPECT_EQ(rig.memory.get(0xD0000000, 1), Bytes{3});
  EXPECT_EQ(rig.lastTrace(), "read 20100000 -> 03");
  rig.write(kOwnWindow, Stream(0x00, {0xFE}));
  EXPECT_EQ(rig.message(0x04, 0x00, kOwnKeyboard), (Results{0xD0000000, 1}));
  EXPECT_EQ(rig.memory.get(0xD0000000, 1), Bytes{2});
  EXPECT_EQ(rig.message(0x04, 0x00, kOwnKeyboard), (Results{0xD0000000, 0}));
  EXPECT_EQ(rig.lastTrace(), "read 20100000 ->");
  EXPECT_EQ(rig.message(0x04, 0x00, kOwnKeyboard), (Results{0xD0000000, 0}));
}

TEST(DeskMessages, ReadLinesAnswerWhateverTheMode) {
  DeskRig rig("read 05 FF\nread\n");
  BuildMenu(rig);
  EXPECT_EQ(rig.message(0x04, 0x00, kOwnKeyboard), (Results{0xD0000000, 2}));
  EXPECT_EQ(rig.lastTrace(), "read 20100000 -> 05 FF");
  EXPECT_EQ(rig.message(0x04, 0x00, kOwnKeyboard), (Results{0xD0000000, 0}));
}

// The prompt as the program runs it; returns the read's results and the status.
struct PromptOutcome {
  Results read;
  Bytes data;
  Results status;
};

PromptOutcome RunPrompt(DeskRig& rig) {
  std::uint32_t window = NewWindow(rig, "Menu", 4, 65);
  rig.write(window, Stream(0x00, {0xC5, 4, 65}));
  rig.write(window, Stream(0x00, {0xC0, 1, 1}));
  rig.write(window, {'N', 'a', 'm', 'e', 0x0D, 0x0A, ' '});
  rig.write(window, Stream(0x00, {0x90, 0x3F, 0x1E}));
  rig.write(window, PromptFieldTable());
  std::uint32_t keyboard = rig.message(0x01, 0x0A, 0).at(0);
  EXPECT_EQ(rig.message(0x0C, 0x00, keyboard, {window}), Results{});
  EXPECT_EQ(rig.lastTrace(), "attach 20300000 20200000");
  rig.message(0x0A, 0x00, keyboard, {3});
  PromptOutcome outcome;
  outcome.read = rig.message(0x04, 0x00, keyboard);
  outcome.data = rig.memory.get(0xD0000000, outcome.read.size() == 2 ? outcome.read[1] : 0);
  outcome.status = rig.message(0x0F, 0x00, keyboard);
  return outcome;
}

TEST(DeskMessages, ThePromptsKeyboardReadsTheTextTypedInItsWindow) {
  DeskRig rig("text report.txt\nkey Enter\n");
  PromptOutcome outcome = RunPrompt(rig);
  EXPECT_EQ(outcome.read, (Results{0xD0000000, 10}));
  EXPECT_EQ(std::string(outcome.data.begin(), outcome.data.end()), "report.txt");
  EXPECT_EQ(outcome.status, Results{0x00});
  std::vector<std::string> lines = rig.traceLines();
  EXPECT_EQ(lines[lines.size() - 2], "read 20300000 -> 72 65 70 6F 72 74 2E 74 78 74");
  EXPECT_EQ(lines.back(), "status 20300000 -> 00");
}

TEST(DeskMessages, ACancelledPromptGivesAnEmptyReadAndStatus1Bh) {
  for (const char* keys : {"text abc\nkey Esc\n", ""}) {
    DeskRig rig(keys);
    PromptOutcome outcome = RunPrompt(rig);
    EXPECT_EQ(outcome.read, (Results{0xD0000000, 0})) << keys;
    EXPECT_EQ(outcome.status, Results{0x1B}) << keys;
    EXPECT_EQ(rig.lastTrace(), "status 20300000 -> 1B") << keys;
  }
}

TEST(DeskMessages, StatusIsZeroUntilAReadSetsIt) {
  DeskRig rig;
  EXPECT_EQ(rig.message(0x0F, 0x00, kOwnKeyboard), Results{0x00});
  EXPECT_EQ(rig.message(0x0F, 0x00, kOwnWindow), Results{0x00});
}

TEST(DeskMessages, EveryReadDumpsTheScreenFirst) {
  DeskRig rig("key Enter\n");
  BuildMenu(rig);
  rig.memory.put(0x10000000, std::string("  Title             "));
  rig.memory.put(0x10000020, Bytes(20, 0x01));
  rig.message(0x0A, 0x00, kOwnWindow, {0x10000000, 20, 0x10000020, 20});
  rig.message(0x04, 0x00, kOwnKeyboard);
  rig.message(0x04, 0x00, kOwnKeyboard);
  std::vector<std::vector<std::string>> dumps = rig.dumps();
  ASSERT_EQ(dumps.size(), 2u);
  ASSERT_EQ(dumps[0].size(), 25u);
  EXPECT_EQ(dumps[0][0], std::string(60, ' ') + "  Title             ");
  EXPECT_EQ(dumps[0][1], std::string(80, ' '));
}

TEST(DeskMessages, ClearRedrawAndUnknownMessages) {
  DeskRig rig;
  EXPECT_EQ(rig.message(0x0E, 0x00, kOwnWindow), Results{});
  EXPECT_EQ(rig.lastTrace(), "clear 20000000");
  EXPECT_EQ(rig.message(0x13, 0x00, kOwnWindow), Results{});
  EXPECT_EQ(rig.lastTrace(), "redraw 20000000");
  // An unknown message is left alone: the handle stays on the stack.
  EXPECT_EQ(rig.message(0x07, 0x00, kOwnWindow), Results{kOwnWindow});
  EXPECT_EQ(rig.lastTrace(), "int 15 AX=1200");
  EXPECT_EQ(rig.message(0x00, 0x02, 0), Results{});
  EXPECT_EQ(rig.lastTrace(), "int 15 AX=1200");
}

}  // namespace
}  // namespace desk
