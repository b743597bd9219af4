// Object messages: message numbers, selectors, the stack each one pushes and the results it takes.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "dvapi/gateway.h"
#include "dvapi/keyboard_settings.h"
#include "dvapi/objects.h"
#include "dvapi/window_output.h"
#include "fake_dv.h"
#include "machine/machine.h"

namespace {

using fakes::B;
using fakes::Call;
using fakes::FakeDv;
using Stack = std::vector<std::uint32_t>;

const ObjectHandle Window = 0x2A000010;
const ObjectHandle Keyboard = 0x2A000020;

class Messages : public ::testing::Test {
 protected:
  // The parameter block is cleared so that values left in its slots by earlier tests can't come
  // back as results.
  void SetUp() override { DvParams = DvParamBlock{}; }
  // The most recent call the fake recorded. Calls accumulate, so each case checks only its own
  // last call.
  const Call& Last() const { return dv.calls.back(); }
  FakeDv dv;
};

TEST_F(Messages, EachOperationSendsItsMessageSelectorAndStack) {
  struct Case {
    const char* name;
    std::function<void()> send;
    std::uint8_t message;
    std::uint8_t selector;
    Stack stack;
  } cases[] = {
      {"OwnWindow", [] { OwnWindow(); }, 0x00, 0x01, {}},
      {"OwnKeyboard", [] { OwnKeyboard(); }, 0x00, 0x05, {}},
      {"NewKeyboard", [] { NewKeyboard(); }, 0x01, 0x0A, {}},
      {"FreeObject", [] { FreeObject(Window); }, 0x02, 0x00, {Window}},
      {"ReadObject",
       [] {
         // Out values this case doesn't check.
         uint32_t address;
         uint16_t length;
         ReadObject(Keyboard, address, length);
       },
       0x04,
       0x00,
       {Keyboard}},
      {"AddKeyboardFlags 3", [] { AddKeyboardFlags(Keyboard, 3); }, 0x0A, 0x00, {3, Keyboard}},
      {"AddKeyboardFlags FF",
       [] { AddKeyboardFlags(Keyboard, 0xFF); },
       0x0A,
       0x00,
       {0xFF, Keyboard}},
      {"RemoveKeyboardFlags 2",
       [] { RemoveKeyboardFlags(Keyboard, 2); },
       0x0B,
       0x00,
       {2, Keyboard}},
      {"RemoveKeyboardFlags FFFF",
       [] { RemoveKeyboardFlags(Keyboard, 0xFFFF); },
       0x0B,
       0x00,
       {0xFFFF, Keyboard}},
      {"AttachKeyboard", [] { AttachKeyboard(Keyboard, Window); }, 0x0C, 0x00, {Window, Keyboard}},
      {"ClearWindow", [] { ClearWindow(Window); }, 0x0E, 0x00, {Window}},
      {"GetStatus", [] { GetStatus(Keyboard); }, 0x0F, 0x00, {Keyboard}},
      {"RedrawWindow", [] { RedrawWindow(Window); }, 0x13, 0x00, {Window}},
  };
  for (const Case& c : cases) {
    c.send();
    EXPECT_EQ(Last().message(), c.message) << c.name;
    EXPECT_EQ(Last().selector(), c.selector) << c.name;
    EXPECT_EQ(Last().stack, c.stack) << c.name;
  }
}

TEST_F(Messages, HandleResultsComeFromSlotOne) {
  // With no queued results, the fake answers with its own handles, and each operation returns the
  // value of slot one.
  EXPECT_EQ(OwnWindow(), dv.ownWindow);
  EXPECT_EQ(OwnKeyboard(), dv.ownKeyboard);
  EXPECT_EQ(NewKeyboard(), dv.newKeyboard);
  EXPECT_EQ(NewWindow(View("Menu"), 4, 65), dv.newWindow);
}

TEST_F(Messages, AResultlessAnswerGivesBackWhatTheSlotHeld) {
  // An empty result list leaves slot one as it was sent. NewWindow then returns the title's far
  // address, the first value it pushed.
  dv.nextResults.push_back({});
  char title[] = "Menu";
  EXPECT_EQ(NewWindow(title, 4, 4, 65), FarAddress(title));
}

TEST_F(Messages, NewWindowSendsEightParameters) {
  struct Case {
    std::string title;
  } cases[] = {{""}, {"Tools"}, {std::string(30, 'T')}};
  for (const Case& c : cases) {
    // The slots are preset to a mark, so zeros in the last four parameters show that they were
    // sent and not left over.
    for (int slot = 0; slot < 8; ++slot) DvParams.Slots[slot] = 0xEEEEEEEE;
    NewWindow(TextView{c.title.data(), uint16_t(c.title.size())}, 4, 65);
    const Stack& stack = Last().stack;
    ASSERT_EQ(stack.size(), 8u);
    EXPECT_EQ(stack[1], c.title.size());
    // After the title's address and length come 4, 65 and four zeros.
    EXPECT_EQ(Stack(stack.begin() + 2, stack.end()), (Stack{4, 65, 0, 0, 0, 0}));
    EXPECT_EQ(Last().data, B(c.title));
    EXPECT_EQ(Last().message(), 0x01);
    EXPECT_EQ(Last().selector(), 0x08);
  }
}

TEST_F(Messages, ReadObjectGivesTheAddressAndTheLowWordOfTheLength) {
  // The second result is 0xFFFF0003, and only its low word, 3, becomes the length.
  dv.nextResults.push_back({0x12345678, 0xFFFF0003});
  uint32_t address = 0;
  uint16_t length = 0;
  ReadObject(Keyboard, address, length);
  EXPECT_EQ(address, 0x12345678u);
  EXPECT_EQ(length, 3);
}

TEST_F(Messages, AnEmptyReadStillGivesItsAddress) {
  dv.nextResults.push_back({0x12345678, 0});
  uint32_t address = 0;
  // The length is preset to 9 to show that an empty read overwrites it with 0.
  uint16_t length = 9;
  ReadObject(Keyboard, address, length);
  EXPECT_EQ(address, 0x12345678u);
  EXPECT_EQ(length, 0);
}

TEST_F(Messages, GetStatusIsTheLowByteOfSlotOne) {
  // 0xABCDEF1B gives 0x1B.
  dv.nextResults.push_back({0xABCDEF1B});
  EXPECT_EQ(GetStatus(Keyboard), 0x1B);
}

TEST_F(Messages, ReadDataIsFetchedFromTheAddressTheReadGave) {
  // The fake hands back this read at an address, and FetchReadData copies length bytes from it.
  dv.reads.push_back("\x04xyz");
  uint32_t address;
  uint16_t length;
  ReadObject(Keyboard, address, length);
  char data[4] = {};
  FetchReadData(address, data, length);
  EXPECT_EQ(std::string(data, 4), "\x04xyz");
}

TEST_F(Messages, WriteTextSendsACopyOfTheTextAndItsLength) {
  struct Case {
    std::string text;
    std::string sent;
  } cases[] = {{"", ""},
               {"Enter parameters\r\n ", "Enter parameters\r\n "},
               {std::string(300, 'a'), std::string(255, 'a')}};
  // Text of 300 characters is cut to 255. Empty text is sent with length 0.
  for (const Case& c : cases) {
    WriteText(Window, TextView{c.text.data(), uint16_t(c.text.size())});
    ASSERT_EQ(Last().stack.size(), 3u);
    EXPECT_EQ(Last().stack[1], c.sent.size());
    EXPECT_EQ(Last().stack[2], Window);
    EXPECT_EQ(Last().data, B(c.sent));
    // The address sent differs from the caller's text, so the message carries a copy.
    EXPECT_NE(Last().stack[0], FarAddress(c.text.data())) << "the text itself, not a copy";
    EXPECT_EQ(Last().message(), 0x05);
  }
}

TEST_F(Messages, LengthsTravelSignExtended) {
  // Room for whatever length the fake takes the text to have.
  static char text[0x10000];
  // A length of -1 goes out as 0xFFFFFFFF, while 0x7FFF stays positive.
  WriteText(Window, text, -1);
  EXPECT_EQ(Last().stack[1], 0xFFFFFFFFu);
  WriteText(Window, text, 0x7FFF);
  EXPECT_EQ(Last().stack[1], 0x00007FFFu);
}

TEST_F(Messages, WriteWithAttributesSendsBothCopiesWithTheirOwnLengths) {
  WriteWithAttributes(Window, View("abc"), View("\x1F\x1F"));
  const Stack& stack = Last().stack;
  ASSERT_EQ(stack.size(), 5u);
  EXPECT_EQ(stack[1], 3u);
  EXPECT_EQ(stack[3], 2u);
  EXPECT_EQ(stack[4], Window);
  EXPECT_EQ(Last().data, B("abc"));
  EXPECT_EQ(Last().attributes, B({0x1F, 0x1F}));
  EXPECT_EQ(Last().message(), 0x0A);
  EXPECT_EQ(Last().selector(), 0x00);
}

TEST_F(Messages, WriteStreamSendsTheWholeStreamWithItsHeader) {
  // The header's length word of 1 gives 4 + 1 = 5 bytes, so the trailing 0x99 is left out. The
  // stream's own address is pushed.
  std::uint8_t stream[] = {0x1B, 0x00, 0x01, 0x00, 0xFE, 0x99};
  ObjectHandle window = Window;
  WriteStream(window, stream);
  EXPECT_EQ(Last().stack, (Stack{FarAddress(stream), 5, Window}));
  EXPECT_EQ(Last().data, B({0x1B, 0x00, 0x01, 0x00, 0xFE}));
}

TEST_F(Messages, WriteStreamLengthWordIsLowByteFirst) {
  // Length bytes 0x05 and 0x01, read low byte first, give 0x105, plus the 4-byte header: 0x109.
  std::uint8_t stream[4 + 0x105] = {0x1B, 0x00, 0x05, 0x01};
  ObjectHandle window = Window;
  WriteStream(window, stream);
  EXPECT_EQ(Last().stack[1], 0x109u);
}

TEST_F(Messages, WriteStreamTakesAHandleThatDesqviewLeaves) {
  struct Case {
    Stack left;
    ObjectHandle after;
  } cases[] = {{{}, Window}, {{0x5E000004}, 0x5E000004}, {{0x5E000004, 7}, 0x5E000004}};
  std::uint8_t stream[] = {0x1B, 0x00, 0x01, 0x00, 0xFE};
  // No results leave the handle as it was. With one or more, the first result replaces it.
  for (const Case& c : cases) {
    dv.nextResults.push_back(c.left);
    ObjectHandle window = Window;
    WriteStream(window, stream);
    EXPECT_EQ(window, c.after);
  }
}

}  // namespace
