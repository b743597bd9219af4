// Window streams: the bytes of every single-command stream and of field tables.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dvapi/field_table.h"
#include "dvapi/stream_buffer.h"
#include "dvapi/window_commands.h"
#include "fake_dv.h"

namespace {

using fakes::B;
using fakes::Bytes;
using fakes::FakeDv;

const ObjectHandle Window = 0x2A000010;

class Streams : public ::testing::Test {
 protected:
  // Each test starts with a fresh buffer, since every command writes its bytes after the
  // introducer.
  void SetUp() override { InitStreamBuffer(); }
  FakeDv dv;
};

TEST_F(Streams, StartUpPutsTheIntroducerIntoTheBuffer) {
  // The byte is zeroed first, so a 1Bh found afterwards can only come from the call.
  StreamBuffer[0] = 0;
  InitStreamBuffer();
  EXPECT_EQ(StreamBuffer[0], 0x1B);
}

// Every stream is 1Bh, a second byte of 00h or 10h, a length in two bytes (low first) that counts
// what follows the four-byte head, and then the command with its arguments: for "Tools" that is
// EFh, 05h and five characters, 7 in all. AttributeRun puts the count's high byte into the
// command, so 63 gives 90h 3Fh and 256 gives 91h 00h.
TEST_F(Streams, EachCommandSendsItsHeaderAndBytes) {
  struct Case {
    const char* name;
    std::function<void()> send;
    Bytes bytes;
  } cases[] = {
      {"empty title", [] { SetWindowTitle(Window, View("")); },
       B({0x1B, 0x00, 0x02, 0x00, 0xEF, 0x00})},
      {"title", [] { SetWindowTitle(Window, View("Tools")); },
       B({0x1B, 0x00, 0x07, 0x00, 0xEF, 0x05, 'T', 'o', 'o', 'l', 's'})},
      {"position", [] { SetWindowPosition(Window, 0, 60); },
       B({0x1B, 0x00, 0x03, 0x00, 0xC2, 0x00, 0x3C})},
      {"C3", [] { CommandC3(Window, 6, 20); }, B({0x1B, 0x00, 0x03, 0x00, 0xC3, 0x06, 0x14})},
      {"C5", [] { CommandC5(Window, 4, 65); }, B({0x1B, 0x00, 0x03, 0x00, 0xC5, 0x04, 0x41})},
      {"C4", [] { CommandC4(Window, 0, 0); }, B({0x1B, 0x00, 0x03, 0x00, 0xC4, 0x00, 0x00})},
      {"C0", [] { CommandC0(Window, 1, 1); }, B({0x1B, 0x00, 0x03, 0x00, 0xC0, 0x01, 0x01})},
      {"E2", [] { CommandE2(Window, 0x1F); }, B({0x1B, 0x00, 0x02, 0x00, 0xE2, 0x1F})},
      {"F4", [] { CommandF4(Window, 1); }, B({0x1B, 0x00, 0x02, 0x00, 0xF4, 0x01})},
      {"FE", [] { CommandFE(Window); }, B({0x1B, 0x00, 0x01, 0x00, 0xFE})},
      {"D6", [] { CommandD6D7(Window, true); }, B({0x1B, 0x00, 0x01, 0x00, 0xD6})},
      {"D7", [] { CommandD6D7(Window, false); }, B({0x1B, 0x00, 0x01, 0x00, 0xD7})},
      {"DA", [] { CommandDADB(Window, true); }, B({0x1B, 0x00, 0x01, 0x00, 0xDA})},
      {"DB", [] { CommandDADB(Window, false); }, B({0x1B, 0x00, 0x01, 0x00, 0xDB})},
      {"run 63", [] { AttributeRun(Window, 63, 0x1E); },
       B({0x1B, 0x00, 0x03, 0x00, 0x90, 0x3F, 0x1E})},
      {"run 256", [] { AttributeRun(Window, 256, 0x09); },
       B({0x1B, 0x00, 0x03, 0x00, 0x91, 0x00, 0x09})},
      {"run 0", [] { AttributeRun(Window, 0, 0x09); },
       B({0x1B, 0x00, 0x03, 0x00, 0x90, 0x00, 0x09})},
      {"84", [] { Command84(Window); }, B({0x1B, 0x10, 0x01, 0x00, 0x84})},
      {"89", [] { Command89(Window, 4, 65); }, B({0x1B, 0x10, 0x03, 0x00, 0x89, 0x04, 0x41})},
      {"C2", [] { CommandC2(Window); }, B({0x1B, 0x10, 0x01, 0x00, 0xC2})},
      {"BD", [] { CommandBDBC(Window, true); }, B({0x1B, 0x10, 0x01, 0x00, 0xBD})},
      {"BC", [] { CommandBDBC(Window, false); }, B({0x1B, 0x10, 0x01, 0x00, 0xBC})},
      {"22", [] { Command2x(Window, 2); }, B({0x1B, 0x10, 0x01, 0x00, 0x22})},
      {"23", [] { Command2x(Window, 3); }, B({0x1B, 0x10, 0x01, 0x00, 0x23})},
  };
  // Each command must make exactly one call, carrying its bytes and the window as the last word on
  // the stack.
  for (const Case& c : cases) {
    dv.calls.clear();
    c.send();
    ASSERT_EQ(dv.calls.size(), 1u) << c.name;
    EXPECT_EQ(dv.calls[0].data, c.bytes) << c.name;
    EXPECT_EQ(dv.calls[0].stack.back(), Window) << c.name;
  }
}

// 30 characters give a length byte of 1Eh and a stream length of 2 + 30 = 32, which is 20h.
TEST_F(Streams, ThirtyCharacterTitleHasLength32) {
  std::string title(30, 'M');
  SetWindowTitle(Window, TextView{title.data(), 30});
  Bytes expected = B({0x1B, 0x00, 0x20, 0x00, 0xEF, 0x1E});
  expected.insert(expected.end(), 30, 'M');
  EXPECT_EQ(dv.Streams().back(), expected);
}

// A 300-character title is cut so that the command fills 256 bytes: EFh, a length byte FEh, and
// 254 characters, with 0100h in the head.
TEST_F(Streams, TitleIsCutToTheRoomOfTheBuffer) {
  std::string title(300, 'M');
  SetWindowTitle(Window, TextView{title.data(), 300});
  Bytes stream = dv.Streams().back();
  ASSERT_EQ(stream.size(), 4u + 256u);
  EXPECT_EQ(Bytes(stream.begin(), stream.begin() + 6), B({0x1B, 0x00, 0x00, 0x01, 0xEF, 0xFE}));
}

// C3 07 08 remain in the buffer; the query writes 01h into the head and C2h over the command byte,
// so with length 3 it sends the previous command's 07 08. The fake answers row 200 and column 3.
TEST_F(Streams, QuerySendsWhatThePreviousCommandLeftAndReadsTheAnswer) {
  CommandC3(Window, 7, 8);
  dv.queryRow = 200;
  dv.queryColumn = 3;
  uint16_t row = 0xFFFF;
  uint16_t column = 0xFFFF;
  QueryWindowPosition(Window, row, column);
  EXPECT_EQ(dv.Streams().back(), B({0x1B, 0x01, 0x03, 0x00, 0xC2, 0x07, 0x08}));
  EXPECT_EQ(row, 200);
  EXPECT_EQ(column, 3);
}

// The fake hands back a different handle after the call, and the caller's variable must still hold
// the window.
TEST_F(Streams, AHandleDesqviewLeavesNeverReachesTheCaller) {
  dv.nextResults.push_back({0x5E000004});
  ObjectHandle window = Window;
  CommandFE(window);
  EXPECT_EQ(window, Window);
}

// FE rewrites only the four head bytes and its command byte, so the title's length and characters
// stay from byte 5 to byte 10.
TEST_F(Streams, CommandsOverwriteOnlyTheirOwnBytes) {
  SetWindowTitle(Window, View("Tools"));
  CommandFE(Window);
  EXPECT_EQ(Bytes(StreamBuffer, StreamBuffer + 11),
            B({0x1B, 0x00, 0x01, 0x00, 0xFE, 0x05, 'T', 'o', 'o', 'l', 's'}));
}

// The head is 1Bh 00h, the length 9, E5h 18h FFh, the field count, and then the three last
// arguments at bytes 8, 11 and 12, with zeros at bytes 9 and 10.
TEST(FieldTables, StartWritesTheHeadAndLengthNine) {
  FieldTable table;
  StartFieldTable(table, 3, 0x53, 0x09, 0x01);
  EXPECT_EQ(Bytes(table.bytes, table.bytes + 13),
            B({0x1B, 0x00, 0x09, 0x00, 0xE5, 0x18, 0xFF, 0x03, 0x53, 0x00, 0x00, 0x09, 0x01}));
}

// Each entry adds its 8 arguments in order and raises the length by 8: 9 + 8 = 17, which is 11h.
TEST(FieldTables, EntriesFollowTheHeadInArgumentOrder) {
  FieldTable table;
  StartFieldTable(table, 1, 0x11, 0x00, 0x00);
  AddField(table, 2, 1, 2, 63, 0x80, 0x00, 0x00, 0x00);
  EXPECT_EQ(Bytes(table.bytes, table.bytes + 21),
            B({0x1B, 0x00, 0x11, 0x00, 0xE5, 0x18, 0xFF, 0x01, 0x11, 0x00, 0x00,
               0x00, 0x00, 0x02, 0x01, 0x02, 0x3F, 0x80, 0x00, 0x00, 0x00}));
}

// 9 + 8 × 21 = 177, and the last entry, for k = 20, starts at 4 + 9 + 8 × 20 = 173.
TEST(FieldTables, TwentyOneEntriesMake177CommandBytes) {
  FieldTable table;
  StartFieldTable(table, 21, 0x53, 0x09, 0x01);
  for (int k = 0; k < 21; ++k) AddField(table, k, 1, k, 30, 0xC0, 'A', 0x01, 'B');
  EXPECT_EQ(table.bytes[2] | (table.bytes[3] << 8), 177);
  EXPECT_EQ(Bytes(table.bytes + 173, table.bytes + 181), B({20, 1, 20, 30, 0xC0, 'A', 0x01, 'B'}));
}

// Starting again resets the length to 9 and writes the new count, whatever entries came before.
TEST(FieldTables, StartingAgainDropsTheEntries) {
  FieldTable table;
  StartFieldTable(table, 2, 0x53, 0x09, 0x01);
  AddField(table, 1, 1, 1, 1, 0xC0, 0, 0, 0);
  StartFieldTable(table, 5, 0x11, 0x00, 0x00);
  EXPECT_EQ(table.bytes[2], 9);
  EXPECT_EQ(table.bytes[3], 0);
  EXPECT_EQ(table.bytes[7], 5);
}

TEST(FieldTables, TheFieldCountIsTheCallersNotCounted) {
  FieldTable table;
  StartFieldTable(table, 7, 0x53, 0x09, 0x01);
  AddField(table, 1, 1, 1, 1, 0xC0, 0, 0, 0);
  EXPECT_EQ(table.bytes[7], 7);
}

// Only 123 entries fit, so the last one leaves the length at 9 + 8 × 123 = 993.
TEST(FieldTables, AnEntryThatWouldPassTheRoomIsDropped) {
  FieldTable table;
  StartFieldTable(table, 124, 0x53, 0x09, 0x01);
  for (int k = 0; k < 124; ++k) AddField(table, 1, 1, 1, 1, 0xC0, 0, 0, 0);
  EXPECT_EQ(table.bytes[2] | (table.bytes[3] << 8), 9 + 8 * 123);
}

}  // namespace
