// Field tables: their layout, the table kept in the caller's memory, and the read formats.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include "desk/dv/field_table_home.h"
#include "desk/guest/guest.h"
#include "desk/window/field_table.h"
#include "desk/window/read_answer.h"
#include "desk_rig.h"

namespace desk {
namespace {

using Bytes = std::vector<std::uint8_t>;
using fakes::FlatMemory;

// Segment 3000h sits in the high word and offset 0010h in the low word, as the trailing comment
// writes it.
constexpr std::uint32_t kTable = 0x30000010;  // 3000:0010

// A header (2 fields, menu bits, pointer on field 2) and two two-letter entries.
Bytes TableBytes() {
  // The header holds, in order, the entry count, the format and menu bits, the current fill-in
  // field, the current select field and two colours. Each entry is 8 bytes: start row, start
  // column, end row, end column, type, first key, one byte not checked here, and second key. The
  // whole table is therefore 6 + 2 × 8 = 22 bytes.
  return {2, 0x53, 0, 2, 0x70, 0x4F,             //
          1, 1,    1, 8, 0xC0, 'A',  0x1E, 'B',  //
          2, 1,    2, 8, 0x80, 0,    0,    0};
}

// Decoding stops at whichever runs out first, the header's count or the bytes. Dropping the last
// byte leaves 21, too few for the second entry. A count of 1 stops after one entry. Two bytes hold
// no whole header. With false the entries are 7 bytes each, so two still fit in the 16 bytes after
// the header.
TEST(FieldTableLayout, DecodingTakesTheEntriesTheHeaderCountsAsFarAsTheBytesGo) {
  FieldTable table = DecodeFieldTable(TableBytes(), true);
  EXPECT_EQ(table.bits, 0x53);
  EXPECT_EQ(table.currentSelect, 2);
  EXPECT_EQ(table.pointedColour, 0x70);
  EXPECT_EQ(table.selectedColour, 0x4F);
  ASSERT_EQ(table.entries.size(), 2u);
  EXPECT_EQ(table.entries[0].secondKey, 'B');
  Bytes cut = TableBytes();
  cut.pop_back();
  EXPECT_EQ(DecodeFieldTable(cut, true).entries.size(), 1u);
  Bytes counted = TableBytes();
  counted[0] = 1;
  EXPECT_EQ(DecodeFieldTable(counted, true).entries.size(), 1u);
  EXPECT_EQ(DecodeFieldTable(Bytes{1, 0x53}, true).entries.size(), 0u);
  EXPECT_EQ(DecodeFieldTable(TableBytes(), false).entries.size(), 2u) << "14 bytes of 7";
}

// Only bytes 2 and 3 are written, plus each entry's type at offset 4 of its 8 bytes. The changed
// colour and first key never reach the bytes.
TEST(FieldTableLayout, TheDeskWritesOnlyTheCurrentFieldsAndTheTypeBytes) {
  FieldTable table = DecodeFieldTable(TableBytes(), true);
  table.currentInput = 2;
  table.currentSelect = 1;
  table.pointedColour = 0x11;  // not the desk's to write
  table.entries[0].type = 0xC3;
  table.entries[1].type = 0x81;
  table.entries[1].firstKey = 'Q';  // nor this
  Bytes bytes = TableBytes();
  WriteDeskBytes(table, bytes);
  Bytes expected = TableBytes();
  expected[2] = 2;
  expected[3] = 1;
  expected[6 + 4] = 0xC3;
  expected[14 + 4] = 0x81;
  EXPECT_EQ(bytes, expected);
}

struct FieldClassCase {
  std::uint8_t type;
  bool echo, fillIn, select;
};

// Bits 7 and 6 of the type decide the class: 01 is echo, 10 fill-in, 11 select and 00 none. The
// low bits never change the class.
TEST(FieldTableLayout, TheClassIsTheTypesTopTwoBits) {
  const FieldClassCase cases[] = {
      {0x00, false, false, false}, {0x40, true, false, false}, {0x43, true, false, false},
      {0x80, false, true, false},  {0xA1, false, true, false}, {0xC0, false, false, true},
      {0xE3, false, false, true},
  };
  for (const FieldClassCase& c : cases) {
    FieldEntry entry;
    entry.type = c.type;
    EXPECT_EQ(IsEchoField(entry), c.echo) << int(c.type);
    EXPECT_EQ(IsFillInField(entry), c.fillIn) << int(c.type);
    EXPECT_EQ(IsSelectField(entry), c.select) << int(c.type);
  }
}

// A table as a stream left it at kTable: its bytes as written are the ones last left there.
FieldTable PlacedTable(FlatMemory& memory) {
  // ReloadFieldTable compares memory with lastLeft, so setting lastLeft to the bytes just put
  // makes the table count as unchanged.
  memory.put(kTable, TableBytes());
  FieldTable table = DecodeFieldTable(TableBytes(), true);
  table.address = kTable;
  table.lastLeft = TableBytes();
  return table;
}

TEST(FieldTableHome, ATableLeftAloneReloadsUnchanged) {
  FlatMemory memory;
  FieldTable table = PlacedTable(memory);
  EXPECT_FALSE(ReloadFieldTable(table, memory));
  EXPECT_EQ(table.currentSelect, 2);
  EXPECT_EQ(table.address, kTable);
}

// Offset 6 + 5 is the first entry's first key. The reload takes the new bytes as lastLeft, so a
// second reload finds nothing new.
TEST(FieldTableHome, AChangedTableIsNoticedAndTakenAsItIs) {
  FlatMemory memory;
  FieldTable table = PlacedTable(memory);
  memory.put(kTable + 6 + 5, Bytes{'Z'});
  EXPECT_TRUE(ReloadFieldTable(table, memory));
  EXPECT_EQ(table.entries[0].firstKey, 'Z');
  EXPECT_FALSE(ReloadFieldTable(table, memory)) << "noticed once";
}

// Memory now claims nine entries, but the reload reads no more than the 22 bytes last left. Two
// entries still decode and lastLeft keeps its size.
TEST(FieldTableHome, ACountRaisedAfterTheWriteReadsNoFurtherThanTheTableWritten) {
  FlatMemory memory;
  FieldTable table = PlacedTable(memory);
  memory.put(kTable, Bytes{9});
  EXPECT_TRUE(ReloadFieldTable(table, memory));
  EXPECT_EQ(table.entries.size(), 2u);
  EXPECT_EQ(table.lastLeft.size(), TableBytes().size());
}

// The store rewrites the 22 bytes with byte 3 and the first entry's type (6 + 4 = 10) changed. It
// stops there, sparing the EEh just past the table. lastLeft becomes what was written, so the next
// reload sees no change.
TEST(FieldTableHome, StoringWritesBackTheDesksBytesAndRemembersThem) {
  FlatMemory memory;
  FieldTable table = PlacedTable(memory);
  memory.put(kTable + 22, Bytes{0xEE});  // the byte after the table
  table.currentSelect = 1;
  table.entries[0].type = 0xC3;
  StoreFieldTable(table, memory);
  Bytes expected = TableBytes();
  expected[3] = 1;
  expected[10] = 0xC3;
  EXPECT_EQ(memory.get(kTable, 22), expected);
  EXPECT_EQ(memory.get(kTable + 22, 1), Bytes{0xEE});
  EXPECT_EQ(table.lastLeft, expected);
  EXPECT_FALSE(ReloadFieldTable(table, memory));
}

// Without an address neither call touches anything. The reload keeps this currentSelect, and the
// store leaves memory at 0 as it was.
TEST(FieldTableHome, ATableWithoutAnAddressIsLeftAlone) {
  FlatMemory memory;
  FieldTable table = DecodeFieldTable(TableBytes(), true);
  table.currentSelect = 1;
  EXPECT_FALSE(ReloadFieldTable(table, memory));
  EXPECT_EQ(table.currentSelect, 1);
  StoreFieldTable(table, memory);
  EXPECT_EQ(memory.get(0, 22), Bytes(22, 0));
}

// A window of three rows: a select field "Yes" on row 0 (selected and modified), a select field
// "No!" on row 1 (neither), a fill-in field "ab  " on row 2 (modified) and an echo cell.
Window AnswerWindow(std::uint8_t bits) {
  // The window is three rows of six, so the 18 characters fill one row each. Entry corners are
  // inclusive. C3h marks a select field selected and modified, C0h one that is neither, 81h a
  // modified fill-in and 40h an echo cell.
  Window window = MakeWindow("", 3, 6);
  std::string text = "Yes   No!   ab    ";
  WriteText(window, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  window.fields.bits = bits;
  window.fields.entries = {{0, 0, 0, 2, 0xC3, 'Y', 0, 0},
                           {1, 0, 1, 2, 0xC0, 'N', 0, 0},
                           {2, 0, 2, 3, 0x81, 0, 0, 0},
                           {2, 5, 2, 5, 0x40, 0, 0, 0}};
  return window;
}

Bytes Text(const std::string& text) {
  return Bytes(text.begin(), text.end());
}

// The low two bits pick the format. A select field gives Y when selected and N otherwise, or its
// cells when bit 3 is set. The fill-in gives "ab  " and the echo cell a blank. A record puts the
// 1-based field number first. Format 11 keeps only fields 1 and 3, the ones carrying the modified
// bit.
TEST(ReadAnswer, TheHeadersFormatBitsChooseWhatAReadReturns) {
  struct Case {
    const char* name;
    std::uint8_t bits;
    Bytes answer;
  };
  const Case cases[] = {
      {"00: nothing", 0x00, {}},
      {"01: every field packed", 0x01, Text("YNab   ")},
      {"10: a record for every field", 0x02, Bytes{1, 'Y', 2, 'N', 3, 'a', 'b', ' ', ' ', 4, ' '}},
      {"11: records of the modified fields", 0x03, Bytes{1, 'Y', 3, 'a', 'b', ' ', ' '}},
      {"bit 3: select fields give their cells", 0x0B,
       Bytes{1, 'Y', 'e', 's', 3, 'a', 'b', ' ', ' '}},
      {"01 with bit 3", 0x09, Text("YesNo!ab   ")},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FieldReadAnswer(AnswerWindow(c.bits)), c.answer) << c.name;
  }
}

// Limits run to one past the whole length, so a limit beyond the end must give the answer uncut.
TEST(ReadAnswer, AnAnswerWithALimitIsTheWholeAnswerCutThere) {
  for (std::uint8_t bits : {0x01, 0x02, 0x03, 0x0B}) {
    Window window = AnswerWindow(bits);
    Bytes whole = FieldReadAnswer(window);
    for (std::size_t limit = 0; limit <= whole.size() + 1; ++limit) {
      Bytes cut(whole.begin(), whole.begin() + std::ptrdiff_t(std::min(limit, whole.size())));
      EXPECT_EQ(FieldReadAnswer(window, limit), cut) << int(bits) << " " << limit;
    }
  }
  // A rectangle far past the window is not built whole.
  Window wide = MakeWindow("", 1, 2);
  // The field names rows and columns 0 to 255 of a 1 × 2 window, yet the limit still caps the
  // answer at kDeskAreaSize bytes.
  wide.fields.bits = 0x01;
  wide.fields.entries = {{0, 0, 255, 255, 0x80, 0, 0, 0}};
  EXPECT_EQ(FieldReadAnswer(wide, kDeskAreaSize).size(), kDeskAreaSize);
}

// The field covers columns 1 to 3 of a two-column window. Column 1 gives the 'x' and columns 2 and
// 3 give blanks.
TEST(ReadAnswer, CellsOutsideTheBufferReadAsBlanks) {
  Window window = MakeWindow("", 1, 2);
  window.fields.bits = 0x01;
  window.fields.entries = {{0, 1, 0, 3, 0x80, 0, 0, 0}};
  CellAt(window, 0, 1)->character = 'x';
  EXPECT_EQ(FieldReadAnswer(window), Text("x  "));
}

}  // namespace
}  // namespace desk
