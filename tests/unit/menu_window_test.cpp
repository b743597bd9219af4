// The menu window: its commands in order, its text and attribute lines, its field table and
// colours.
#include "menu/menu_window.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "dvapi/stream_buffer.h"
#include "fake_dv.h"
#include "menu/display_attributes.h"
#include "menu/selection.h"
#include "menu_model_builder.h"

namespace {

using fakes::B;
using fakes::Bytes;
using fakes::Call;
using fakes::FakeDv;
using menu_model_builder::AddItem;
using menu_model_builder::ResetMenuModel;
using menu_model_builder::SetColors;

// Only the values of these two handles matter: they differ, so the last stack value of each
// message shows which object it went to.
const ObjectHandle Window = 0x2A000010;
const ObjectHandle Keyboard = 0x2A000020;

// One word per message: the stream's first command byte, or what the message does.
std::string Summary(const Call& call) {
  // Large enough for "msg", two hex digits and a handle of up to eight hex digits.
  char text[32];
  if (call.IsStream()) {
    // Bytes 0 to 3 are the stream header (first byte, flag byte, low-first length word), so byte 4
    // is the first command and names the stream.
    std::snprintf(text, sizeof text, "%02X", call.data[4]);
  } else if (call.message() == dv_api::kMessageAddTo && call.stack.size() == 5) {
    // A write with attributes pushes five values ending in the handle. That tells it from the
    // keyboard-flag messages, which use the same message number with only two values.
    std::snprintf(text, sizeof text, "writeattr");
  } else {
    // Any other message shows its number and first stack value. A stack holding only the handle
    // prints 0, as in the redraw's "msg13(0)".
    std::snprintf(text, sizeof text, "msg%02X(%X)", call.message(),
                  call.stack.size() > 1 ? call.stack[0] : 0);
  }
  return text;
}

class MenuWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    // The stream buffer and the model are reset before every test, so each test starts from an
    // empty title, no items and no colours.
    InitStreamBuffer();
    ResetMenuModel();
  }
  void Build() {
    // BuildMenuWindow takes the handle by reference and may replace it, so a copy goes in and what
    // comes back is kept in ownWindowAfter.
    ObjectHandle window = Window;
    BuildMenuWindow(window, Keyboard);
    ownWindowAfter = window;
    // The collections only ever grow, so tests that build more than once clear them first.
    // fieldTable is simply overwritten.
    for (const Call& call : dv.Messages()) {
      summary.push_back(Summary(call));
      if (call.IsStream()) streams.push_back(call.data);
      // Only the last stream whose first command is E5 is kept as the table.
      if (call.IsStream() && call.data[4] == 0xE5) fieldTable = call.data;
      // Text lines and attribute lines pair up by index, one of each per write with attributes.
      if (Summary(call) == "writeattr") {
        text.push_back(std::string(call.data.begin(), call.data.end()));
        attributes.push_back(call.attributes);
      }
    }
  }
  // The position command's row and column.
  Bytes Position() const {
    // Only a stream with 0x00 as its second byte counts. The stream with 0x01 there, which
    // WinPosDvp sends first, is passed over.
    for (const Bytes& stream : streams)
      if (stream[1] == 0x00 && stream[4] == 0xC2) return Bytes(stream.begin() + 5, stream.end());
    // Empty when no such stream was sent.
    return {};
  }
  FakeDv dv;
  ObjectHandle ownWindowAfter = 0;
  std::vector<std::string> summary;
  std::vector<Bytes> streams;
  Bytes fieldTable;
  std::vector<std::string> text;
  std::vector<Bytes> attributes;
};

// A title of 5 characters and items of 6 and 12: 20 columns, 6 rows.
void WorkedExample() {
  // Width is the widest text plus 8: 12 + 8 = 20 (0x14). Rows are the item count plus 4: 2 + 4 =
  // 6. The C3 and C5 streams carry these as 0x06, 0x14.
  ResetMenuModel("Tools");
  AddItem("ED", "Editor");
  AddItem("SP", "Spreadsheet!");
}

TEST_F(MenuWindow, WorkedExampleSendsItsCommandsInOrder) {
  WorkedExample();
  Build();
  // The six writes with attributes are the six rows. The last three messages are the two keyboard
  // flag changes and the redraw.
  EXPECT_EQ(summary, (std::vector<std::string>{"D7", "C3", "C5", "C2", "C4", "22", "23", "DA",
                                               "writeattr", "writeattr", "writeattr", "writeattr",
                                               "writeattr", "writeattr", "E5", "BD", "msg0A(1)",
                                               "msg0B(2)", "msg13(0)"}));
  ASSERT_GE(streams.size(), 8u);
  EXPECT_EQ(streams[0], B({0x1B, 0x00, 0x01, 0x00, 0xD7}));
  EXPECT_EQ(streams[1], B({0x1B, 0x00, 0x03, 0x00, 0xC3, 0x06, 0x14}));
  EXPECT_EQ(streams[2], B({0x1B, 0x00, 0x03, 0x00, 0xC5, 0x06, 0x14}));
  // With fixed placement the row is 0 and the column is 80 - 20 = 60 (0x3C).
  EXPECT_EQ(streams[3], B({0x1B, 0x00, 0x03, 0x00, 0xC2, 0x00, 0x3C}));
  EXPECT_EQ(streams[4], B({0x1B, 0x00, 0x03, 0x00, 0xC4, 0x00, 0x00}));
  // Streams 5, 6 and the last have 0x10 as their second byte, where the others have 0x00.
  EXPECT_EQ(streams[5], B({0x1B, 0x10, 0x01, 0x00, 0x22}));
  EXPECT_EQ(streams[6], B({0x1B, 0x10, 0x01, 0x00, 0x23}));
  EXPECT_EQ(streams[7], B({0x1B, 0x00, 0x01, 0x00, 0xDA}));
  EXPECT_EQ(streams.back(), B({0x1B, 0x10, 0x01, 0x00, 0xBD}));
}

TEST_F(MenuWindow, WorkedExampleDrawsFrameTitleAndItems) {
  WorkedExample();
  Build();
  // The title is set in the 18 inner columns with 6 blanks before it and 7 after. An item line
  // holds a blank, the description, padding, the id, a blank and the frame.
  EXPECT_EQ(text, (std::vector<std::string>{
                      "\xDB\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF\xDF"
                      "\xDB",
                      "\xDB      Tools       \xDB", "\xDB                  \xDB",
                      "\xDB Editor        ED \xDB", "\xDB Spreadsheet!  SP \xDB",
                      "\xDB\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC\xDC"
                      "\xDB"}));
  // Every line uses the normal attribute 0x01, except the title's band, which uses the highlight
  // 0x09.
  Bytes plain(20, 0x01);
  Bytes band = plain;
  // Characters are counted from 1. The band covers columns 7 to 13: the title at 8 to 12 plus one
  // cell on each side.
  for (int character = 7; character <= 13; ++character) band[character - 1] = 0x09;
  EXPECT_EQ(attributes, (std::vector<Bytes>{plain, band, plain, plain, plain, plain}));
}

TEST_F(MenuWindow, WorkedExampleFieldTableByteForByte) {
  WorkedExample();
  Build();
  // Settings follow the header at indices 5 to 12: field count 3 at 7, highlight 0x09 at 11,
  // normal 0x01 at 12. Then come 8-byte entries, the title's cell first. Each item's entry holds
  // its row (3, 4), columns 1 to 0x12 inside the 20-wide frame, and the id's two characters at its
  // offsets 5 and 7.
  EXPECT_EQ(fieldTable,
            B({0x1B, 0x00, 0x21, 0x00, 0xE5, 0x18, 0xFF, 0x03, 0x53, 0x00, 0x00, 0x09, 0x01,
               0x02, 0x09, 0x02, 0x09, 0x40, 0x00, 0x00, 0x00, 0x03, 0x01, 0x03, 0x12, 0xC0,
               'E',  0x01, 'D',  0x04, 0x01, 0x04, 0x12, 0xC0, 'S',  0x01, 'P'}));
}

TEST_F(MenuWindow, EveryMessageGoesToTheOwnWindowButTheKeyboardFlags) {
  WorkedExample();
  Build();
  std::vector<Call> messages = dv.Messages();
  // These are the 19 messages of the order test.
  ASSERT_EQ(messages.size(), 19u);
  for (size_t i = 0; i < messages.size(); ++i) {
    // Only indices 16 and 17, the flag add and the flag remove, end with the keyboard handle.
    ObjectHandle target = (i == 16 || i == 17) ? Keyboard : Window;
    EXPECT_EQ(messages[i].stack.back(), target) << i;
  }
  EXPECT_EQ(messages[16].stack, (std::vector<std::uint32_t>{1, Keyboard}));
  EXPECT_EQ(messages[17].stack, (std::vector<std::uint32_t>{2, Keyboard}));
}

TEST_F(MenuWindow, SizesFollowTheItemCount) {
  struct Case {
    int items;
    size_t lines;
    int tableLength;
  } cases[] = {{0, 4, 17}, {1, 5, 25}, {20, 24, 177}};
  for (const Case& c : cases) {
    // Build appends, so the calls and collections are cleared before each case.
    dv.calls.clear();
    summary.clear();
    text.clear();
    attributes.clear();
    streams.clear();
    ResetMenuModel("Menu");
    // Ids run AA, AB, AC and on, so every item's id differs.
    for (int k = 0; k < c.items; ++k) AddItem("A" + std::string(1, char('A' + k)), "Item");
    Build();
    EXPECT_EQ(text.size(), c.lines) << c.items;
    // The length word is read low byte first from bytes 2 and 3.
    EXPECT_EQ(fieldTable[2] | (fieldTable[3] << 8), c.tableLength) << c.items;
    EXPECT_EQ(fieldTable[7], c.items + 1) << c.items;
    // The whole stream is the table length plus the 4-byte header.
    EXPECT_EQ(fieldTable.size(), size_t(c.tableLength + 4)) << c.items;
  }
}

TEST_F(MenuWindow, TextsOfThirtyFillLinesOfThirtyEightColumns) {
  // A title and description of 30 give a width of 30 + 8 = 38 and 1 + 4 = 5 lines.
  const std::string title(30, 'T'), desc(30, 'd');
  ResetMenuModel(title);
  AddItem("IJ", desc);
  Build();
  ASSERT_EQ(text.size(), 5u);
  for (size_t line = 0; line < text.size(); ++line) {
    EXPECT_EQ(text[line].size(), 38u) << line;
    EXPECT_EQ(attributes[line].size(), 38u) << line;
  }
  EXPECT_EQ(text[0], "\xDB" + std::string(36, '\xDF') + "\xDB");
  // 36 inner columns less the 30-character title leave 3 blanks on each side.
  EXPECT_EQ(text[1], "\xDB   " + title + "   \xDB");
  // Frame, blank, 30-character description, two blanks, two-character id, blank and frame add up
  // to 38.
  EXPECT_EQ(text[3], "\xDB " + desc + "  IJ \xDB");
  EXPECT_EQ(text[4], "\xDB" + std::string(36, '\xDC') + "\xDB");
  Bytes band(38, 0x01);
  // The band covers columns 4 to 35: the title at 5 to 34 plus one cell on each side.
  for (int character = 4; character <= 35; ++character) band[character - 1] = 0x09;
  EXPECT_EQ(attributes[1], band);
}

TEST_F(MenuWindow, NoItemsLeaveOnlyTheMiddleCellUnderTheTitle) {
  ResetMenuModel("Menu");
  Build();
  // A 17-byte table leaves one 8-byte entry after index 13. That entry is the title's cell, and
  // there are no item entries.
  EXPECT_EQ(Bytes(fieldTable.begin() + 13, fieldTable.end()),
            B({0x02, 0x05, 0x02, 0x05, 0x40, 0x00, 0x00, 0x00}));
}

TEST_F(MenuWindow, EmptyTitleBandsTheTwoMiddleCharacters) {
  // An empty title with no items gives a width of 0 + 8 = 8 and 4 lines. The band then covers only
  // columns 4 and 5.
  Build();
  ASSERT_EQ(text.size(), 4u);
  EXPECT_EQ(text[1], "\xDB      \xDB");
  EXPECT_EQ(attributes[1], B({0x01, 0x01, 0x01, 0x09, 0x09, 0x01, 0x01, 0x01}));
}

TEST_F(MenuWindow, ColourRule) {
  struct Case {
    bool given;
    uint8_t forColor;
    uint8_t bkgColor;
    uint8_t normal;
    uint8_t highlight;
  } cases[] = {
      {true, 15, 1, 0x1F, 0x71}, {true, 14, 4, 0x4E, 0x64}, {true, 0, 0, 0x00, 0x00},
      {true, 8, 7, 0x78, 0x07},  {true, 15, 7, 0x7F, 0x77}, {false, NoColor, NoColor, 0x01, 0x09},
  };
  // In the cases, normal is background × 16 + foreground (15,1 → 0x1F). Highlight is (foreground &
  // 7) × 16 + background: 15,1 → 0x71; 14,4 → 0x64; 8,7 → 0x07. Without given colours they are
  // 0x01 and 0x09.
  for (const Case& c : cases) {
    // Summary and attributes are checked by index, so they are cleared. Build overwrites
    // fieldTable.
    dv.calls.clear();
    summary.clear();
    attributes.clear();
    WorkedExample();
    if (c.given) SetColors(c.forColor, c.bkgColor);
    Build();
    EXPECT_EQ(normalAttribute, c.normal) << int(c.forColor) << "/" << int(c.bkgColor);
    EXPECT_EQ(highlightAttribute, c.highlight) << int(c.forColor) << "/" << int(c.bkgColor);
    // The same two attributes go into the table settings at 11 and 12. Index 27 is the first item
    // entry's byte between the id characters, and it carries the normal attribute.
    EXPECT_EQ(fieldTable[11], c.highlight);
    EXPECT_EQ(fieldTable[12], c.normal);
    EXPECT_EQ(fieldTable[27], c.normal);
    EXPECT_EQ(attributes[0], Bytes(20, c.normal));
    // Index 6 is column 7, the first cell of the band.
    EXPECT_EQ(attributes[1][6], c.highlight);
    // DA is sent only when no colours were given, and DB is never sent.
    bool sentDA = summary[7] == "DA";
    EXPECT_EQ(sentDA, !c.given);
    for (const std::string& command : summary) EXPECT_NE(command, "DB");
  }
}

TEST_F(MenuWindow, WinPosDvpPutsTheUnframedMenuWhereDesqviewsFrameWas) {
  struct Case {
    uint8_t row;
    uint8_t column;
    Bytes position;
  } cases[] = {{5, 10, B({4, 9})},
               {1, 1, B({0, 0})},
               {0, 0, B({0, 0})},
               {0, 7, B({0, 6})},
               {255, 255, B({254, 254})}};
  // The position is the queried row and column each less 1, but never below 0: 5,10 → 4,9; 0,7 →
  // 0,6; 255,255 → 254,254.
  for (const Case& c : cases) {
    dv.calls.clear();
    summary.clear();
    streams.clear();
    WorkedExample();
    // With WinPosDvp set, a stream with 0x01 as its second byte goes first, so D7 moves to the
    // second message.
    MenuModel.WinPosDvp = true;
    dv.queryRow = c.row;
    dv.queryColumn = c.column;
    Build();
    EXPECT_EQ(streams[0][1], 0x01) << "the query comes first";
    EXPECT_EQ(summary[1], "D7");
    EXPECT_EQ(Position(), c.position) << int(c.row) << "," << int(c.column);
  }
}

TEST_F(MenuWindow, FixedPlacementIsTopRightOfAnEightyColumnScreen) {
  ResetMenuModel(std::string(30, 'T'));
  Build();
  // The column is 80 - 38 = 42. Without WinPosDvp no query stream is sent.
  EXPECT_EQ(Position(), B({0, 42}));
  EXPECT_EQ(streams[0][1], 0x00) << "no query";
}

TEST_F(MenuWindow, AHandleDesqviewGivesForTheFieldTableReplacesTheOwnWindow) {
  const ObjectHandle replaced = 0x5E000004;
  // The hook returns true, with a result, only for the E5 stream. Every other call gets the fake's
  // default answer.
  dv.answer = [&](const Call& call, std::vector<std::uint32_t>& results) {
    if (!call.IsStream() || call.data[4] != 0xE5) return false;
    results = {replaced};
    return true;
  };
  WorkedExample();
  Build();
  EXPECT_EQ(ownWindowAfter, replaced);
  std::vector<Call> messages = dv.Messages();
  // The table stream itself still goes to the old handle. From BD on, and for the redraw, the
  // replacement is used. The keyboard messages keep the keyboard handle.
  EXPECT_EQ(messages[14].stack.back(), Window) << "the field table goes to the old handle";
  EXPECT_EQ(messages[15].stack.back(), replaced) << "BD";
  EXPECT_EQ(messages[18].stack.back(), replaced) << "redraw";
}

// DESQview reads and writes the table in place at every keyboard read: the bytes the program
// wrote must still be there when the selection reads, after the menu routine has returned and
// other calls have used the stack.
TEST_F(MenuWindow, TheFieldTableIsStillInPlaceAtEverySelectionRead) {
  WorkedExample();
  // The table stream's address is its first stack value. At every read, memory at that address is
  // compared with what was written.
  std::uint32_t address = 0;
  Bytes written;
  std::vector<Bytes> atReads;
  dv.answer = [&](const Call& call, std::vector<std::uint32_t>&) {
    if (call.IsStream() && call.data[4] == dv_api::kMenuStyle) {
      address = call.stack[0];
      written = call.data;
    }
    if (call.IsMessage() && call.message() == dv_api::kMessageRead) {
      atReads.push_back(fakes::BytesAt(address, written.size()));
    }
    return false;
  };
  Build();
  // These two reads are queued after Build has returned, and each ends one wait, with selection 1
  // and then 2.
  dv.reads = {"\x02Y", "\x03Y"};
  ObjectHandle window = Window;
  EXPECT_EQ(WaitForSelection(Keyboard, window), 1);
  EXPECT_EQ(WaitForSelection(Keyboard, window), 2);
  ASSERT_EQ(atReads.size(), 2u);
  EXPECT_EQ(atReads[0], written);
  EXPECT_EQ(atReads[1], written);
}

TEST_F(MenuWindow, ItemIdsKeepTheirCase) {
  ResetMenuModel("Menu");
  AddItem("ab", "Item");
  Build();
  // The last four characters of the first item line are the id as given, a blank and the frame.
  EXPECT_EQ(text[3].substr(text[3].size() - 4), "ab \xDB");
  // The id's two characters sit at indices 26 and 28 of the table, unchanged in case.
  EXPECT_EQ(fieldTable[26], 'a');
  EXPECT_EQ(fieldTable[28], 'b');
}

}  // namespace
