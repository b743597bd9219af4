// The menu selection: the byte read from the own keyboard becomes an item number.
#include "menu/selection.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "dvapi/stream_buffer.h"
#include "fake_dv.h"
#include "menu_model_builder.h"

namespace {

using fakes::B;
using fakes::Call;
using fakes::FakeDv;
using menu_model_builder::AddItem;
using menu_model_builder::ResetMenuModel;

// Any two distinct handles serve; the checks below tell the keyboard's message from the window's
// stream by the handle each call carries.
const ObjectHandle Window = 0x2A000010;
const ObjectHandle Keyboard = 0x2A000020;

class Selection : public ::testing::Test {
 protected:
  // The stream buffer is set up before any command so that each stream starts with its introducer,
  // and the model holds exactly three items, AA, BB and CC, the count that the cases below rely
  // on.
  void SetUp() override {
    InitStreamBuffer();
    ResetMenuModel("Menu");
    AddItem("AA", "First");
    AddItem("BB", "Second");
    AddItem("CC", "Third");
  }
  FakeDv dv;
};

TEST_F(Selection, ReadBecomesAnItemWithThreeItems) {
  struct Case {
    std::string read;
    int16_t item;
    bool sendsFE;
  } cases[] = {
      {"", 0, false},                     // the user left the menu
      {std::string("\x01", 1), 0, true},  // the cell under the title
      {std::string("\x02", 1), 1, true},
      {std::string("\x04", 1), 3, true},
      {std::string("\x00", 1), -1, true},         // names no field
      {std::string("\x02\x07\x09", 3), 1, true},  // only the first byte counts
      {std::string("\x05", 1), -1, true},         // beyond the last item
      {std::string("\xFF", 1), -1, true},
  };
  // An empty read returns 0 and sends no FE stream; otherwise byte n names item n-1 up to the
  // count, so 04h names item 3, while 00h, 05h and FFh return -1.
  for (const Case& c : cases) {
    // Cleared on each pass, so Messages() holds only this case's calls.
    dv.calls.clear();
    dv.reads.push_back(c.read);
    EXPECT_EQ(WaitForSelection(Keyboard, Window), c.item) << "read of " << c.read.size();
    std::vector<Call> messages = dv.Messages();
    // The keyboard always gets message 04h; the FE stream to the window follows only when a byte
    // was read.
    ASSERT_EQ(messages.size(), c.sendsFE ? 2u : 1u);
    EXPECT_EQ(messages[0].message(), 0x04);
    EXPECT_EQ(messages[0].stack, std::vector<std::uint32_t>{Keyboard});
    if (c.sendsFE) {
      // The FE stream is the introducer 1Bh, then 00h, the length 0001h low byte first, and
      // command FEh.
      EXPECT_EQ(messages[1].data, B({0x1B, 0x00, 0x01, 0x00, 0xFE}));
      EXPECT_EQ(messages[1].stack.back(), Window);
    }
  }
}

// Field f names item f-1 for 1 to itemCount+1 and -1 otherwise: with 20 items, field 21 is item 20
// and field 22 is -1; field 1 is item 0 even when there are no items.
TEST(ItemOfField, NeverNamesAnItemBeyondTheCount) {
  struct Case {
    uint8_t field;
    int16_t itemCount;
    int16_t item;
  } cases[] = {{0, 0, -1},   {1, 0, 0},   {2, 0, -1},    {1, 20, 0}, {21, 20, 20},
               {22, 20, -1}, {0, 20, -1}, {255, 20, -1}, {4, 3, 3},  {3, 3, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(ItemOfField(c.field, c.itemCount), c.item)
        << int(c.field) << " of " << c.itemCount << " items";
}

}  // namespace
