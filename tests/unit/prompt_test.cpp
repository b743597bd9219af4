// The parameter prompt: its window and streams, its text, and what the answer does to the image.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "dvapi/stream_buffer.h"
#include "fake_dv.h"
#include "menu/display_attributes.h"
#include "menu/dvp_image.h"
#include "menu/parameter_prompt.h"
#include "menu_model_builder.h"

namespace {

using fakes::B;
using fakes::Bytes;
using fakes::Call;
using fakes::FakeDv;
using menu_model_builder::AddItem;
using menu_model_builder::ResetMenuModel;
using menu_model_builder::Set;
using Stack = std::vector<std::uint32_t>;

// The menu's window, passed to the prompt. Its high word 0x2A00 appears in BX when the prompt
// places its window.
const ObjectHandle OwnWindowHandle = 0x2A000010;

class Prompt : public ::testing::Test {
 protected:
  void SetUp() override {
    InitStreamBuffer();
    ResetMenuModel("Office tools");
    AddItem("ED", "Editor");
    // These two attributes turn up in the E2 stream (0x1F) and in the 0x90 stream (0x71).
    normalAttribute = 0x1F;
    highlightAttribute = 0x71;
    // A file asking for its parameters, with marks behind the field to show what is kept.
    std::memset(image, 0xEE, sizeof image);
    // A '?' with a zero after it at 0xA5 is the field asking for parameters. The 0xEE bytes around
    // it show which bytes an answer changes.
    image[0xA5] = '?';
    image[0xA6] = 0;
  }
  // The prompt is for item 1, the only item SetUp adds.
  bool Ask() { return PromptForParameters(image, 1, OwnWindowHandle); }
  FakeDv dv;
  uint8_t image[DvpSize];
};

TEST_F(Prompt, BuildsItsWindowInOrder) {
  dv.reads.push_back("abc");
  Ask();
  std::vector<Call> m = dv.Messages();
  ObjectHandle w = dv.newWindow;
  ObjectHandle k = dv.newKeyboard;
  // The order is: make window (0), eleven streams and a clear (1–11), make keyboard (12), attach
  // (13), add flags 3 (14), read (15), status (16), free the window (17).
  ASSERT_EQ(m.size(), 18u);
  EXPECT_EQ(m[0].message(), 0x01);
  EXPECT_EQ(m[0].selector(), 0x08);
  EXPECT_EQ(m[0].data, B("Office tools"));
  // After the title's address come its 12 characters, then 4, 65 and four zeros. The C5 stream
  // repeats the 4 by 65 (0x41).
  EXPECT_EQ(Stack(m[0].stack.begin() + 1, m[0].stack.end()), (Stack{12, 4, 65, 0, 0, 0, 0}));
  EXPECT_EQ(m[1].data, B({0x1B, 0x00, 0x03, 0x00, 0xC5, 0x04, 0x41}));
  EXPECT_EQ(m[2].data, B({0x1B, 0x10, 0x01, 0x00, 0x84}));
  EXPECT_EQ(m[3].data, B({0x1B, 0x00, 0x02, 0x00, 0xE2, 0x1F}));
  EXPECT_EQ(m[4].message(), 0x0E);
  EXPECT_EQ(m[5].data, B({0x1B, 0x00, 0x03, 0x00, 0xC0, 0x01, 0x01}));
  EXPECT_EQ(m[6].data, B("Enter parameters for Editor\r\n "));
  EXPECT_EQ(m[7].data, B({0x1B, 0x00, 0x03, 0x00, 0x90, 0x3F, 0x71}));
  // The table is 0x11 = 17 bytes with a field count of 1. Its one entry is on row 2, columns 1 to
  // 0x3F (63), the same 63 an answer is cut to.
  EXPECT_EQ(m[8].data, B({0x1B, 0x00, 0x11, 0x00, 0xE5, 0x18, 0xFF, 0x01, 0x11, 0x00, 0x00,
                          0x00, 0x00, 0x02, 0x01, 0x02, 0x3F, 0x80, 0x00, 0x00, 0x00}));
  EXPECT_EQ(m[9].data, B({0x1B, 0x00, 0x02, 0x00, 0xF4, 0x01}));
  EXPECT_EQ(m[10].data, B({0x1B, 0x10, 0x03, 0x00, 0x89, 0x04, 0x41}));
  EXPECT_EQ(m[11].data, B({0x1B, 0x10, 0x01, 0x00, 0xC2}));
  EXPECT_EQ(m[12].message(), 0x01);
  EXPECT_EQ(m[12].selector(), 0x0A);
  EXPECT_EQ(m[13].message(), 0x0C);
  EXPECT_EQ(m[13].stack, (Stack{w, k}));
  EXPECT_EQ(m[14].message(), 0x0A);
  EXPECT_EQ(m[14].stack, (Stack{3, k}));
  EXPECT_EQ(m[15].message(), 0x04);
  EXPECT_EQ(m[15].stack, Stack{k});
  EXPECT_EQ(m[16].message(), 0x0F);
  EXPECT_EQ(m[16].stack, Stack{k});
  EXPECT_EQ(m[17].message(), 0x02);
  EXPECT_EQ(m[17].stack, Stack{w});
  // All eleven streams and the clear go to the new window.
  for (int i = 1; i <= 11; ++i) EXPECT_EQ(m[i].stack.back(), w) << i;
}

TEST_F(Prompt, PlacesItsWindowByTheMenuWindowRightAfterSizingIt) {
  Ask();
  std::vector<Call> places = dv.RegisterCalls(dv_api::kCallPlaceWindow);
  ASSERT_EQ(places.size(), 1u);
  // BX takes the own window handle's high word. The other registers are checked as the values
  // stand.
  EXPECT_EQ(places[0].in.ES, 0x2B00);
  EXPECT_EQ(places[0].in.BX, 0x2A00);
  EXPECT_EQ(places[0].in.DL, 0x1E);
  EXPECT_EQ(places[0].in.CL, 0x05);
  EXPECT_EQ(places[0].in.CH, 0x00);
  size_t place = 0;
  size_t sizing = 0;
  for (size_t i = 0; i < dv.calls.size(); ++i) {
    if (dv.calls[i].IsRegisterCall(dv_api::kCallPlaceWindow)) place = i;
    if (dv.calls[i].IsStream() && dv.calls[i].data[4] == 0xC5) sizing = i;
  }
  // The place call must come straight after the sizing stream.
  EXPECT_EQ(place, sizing + 1);
}

TEST_F(Prompt, TextIsThePromptOrTheDescription) {
  struct Case {
    std::string parmPrompt;
    std::string desc;
    std::string text;
  } cases[] = {
      {"", "Editor", "Enter parameters for Editor\r\n "},
      {"File name:", "Editor", "File name:\r\n "},
      {std::string(63, 'p'), "Editor", std::string(63, 'p') + "\r\n "},
      {"", std::string(30, 'd'), "Enter parameters for " + std::string(30, 'd') + "\r\n "},
  };
  // An empty ParmPrompt falls back to "Enter parameters for " and the description. Either way
  // "\r\n " follows, and a 63-character prompt is kept whole.
  for (const Case& c : cases) {
    MenuItem item{};
    Set(item.ParmPrompt, c.parmPrompt);
    Set(item.Desc, c.desc);
    PromptText text;
    BuildPromptText(text, item);
    EXPECT_EQ(std::string(text.chars, text.length), c.text);
  }
}

TEST_F(Prompt, CancelStatusesLeaveTheImageAlone) {
  // Only these three statuses cancel. For each, Ask returns false and every byte of the image is
  // kept.
  for (uint8_t status : {0x02, 0x1B, 0x46}) {
    // Calls are cleared so that the last message checked is this run's.
    dv.calls.clear();
    dv.reads.push_back("abc");
    dv.statuses.push_back(status);
    Bytes before(image, image + DvpSize);
    EXPECT_FALSE(Ask()) << int(status);
    EXPECT_EQ(Bytes(image, image + DvpSize), before) << int(status);
    EXPECT_EQ(dv.Messages().back().message(), 0x02) << "the window is freed";
  }
}

TEST_F(Prompt, EveryOtherStatusTakesTheAnswer) {
  // Any other status takes the answer, including 0xFF and the neighbours of the cancelling ones
  // (0x01, 0x03, 0x1A, 0x1C, 0x45, 0x47).
  for (uint8_t status : {0x00, 0x0D, 0x01, 0x03, 0x1A, 0x1C, 0x45, 0x47, 0xFF}) {
    // The previous run wrote over the field, so the '?' is put back.
    image[0xA5] = '?';
    dv.reads.push_back("abc");
    dv.statuses.push_back(status);
    EXPECT_TRUE(Ask()) << int(status);
    EXPECT_EQ(Bytes(image + 0xA5, image + 0xA9), B({'a', 'b', 'c', 0})) << int(status);
  }
}

TEST_F(Prompt, AnswerIsCopiedAsReadAndZeroEnded) {
  struct Case {
    std::string answer;
    Bytes field;
  } cases[] = {
      {"abc", B({'a', 'b', 'c', 0, 0xEE})},
      {"", B({0, 0, 0xEE})},  // A6h held the zero of "?"
      {"  Mixed Case  ",
       B({' ', ' ', 'M', 'i', 'x', 'e', 'd', ' ', 'C', 'a', 's', 'e', ' ', ' ', 0, 0xEE})},
  };
  for (const Case& c : cases) {
    // SetUp runs again before each case to restore the image's marks and the model.
    SetUp();
    dv.reads.push_back(c.answer);
    EXPECT_TRUE(Ask());
    // The answer is copied from 0xA5 as read, blanks and case kept, and ended by a zero. The byte
    // after that zero is untouched.
    EXPECT_EQ(Bytes(image + 0xA5, image + 0xA5 + c.field.size()), c.field);
    // The byte before the field is untouched, so the copy starts exactly at 0xA5.
    EXPECT_EQ(image[0xA4], 0xEE);
  }
}

TEST_F(Prompt, AnswerLongerThanTheFieldIsCutTo63) {
  // Of 70 characters, 63 are kept at 0xA5–0xE3. The zero goes at 0xA5 + 63 = 0xE4, and 0xE5 is
  // untouched.
  dv.reads.push_back(std::string(70, 'x'));
  EXPECT_TRUE(Ask());
  EXPECT_EQ(Bytes(image + 0xA5, image + 0xE4), Bytes(63, 'x'));
  EXPECT_EQ(image[0xE4], 0);
  EXPECT_EQ(image[0xE5], 0xEE);
}

TEST_F(Prompt, EmptyTitleGivesAnEmptyWindowTitle) {
  ResetMenuModel("");
  AddItem("ED", "Editor");
  Ask();
  std::vector<Call> m = dv.Messages();
  EXPECT_EQ(m[0].data, Bytes());
  // The empty title is pushed with length 0.
  EXPECT_EQ(m[0].stack[1], 0u);
}

TEST_F(Prompt, AHandleDesqviewGivesForTheFieldTableServesTheRestOfThePrompt) {
  const ObjectHandle replaced = 0x5E000004;
  // The hook gives a replacement handle only for the table stream.
  dv.answer = [&](const Call& call, Stack& results) {
    if (!call.IsStream() || call.data[4] != 0xE5) return false;
    results = {replaced};
    return true;
  };
  Ask();
  std::vector<Call> m = dv.Messages();
  // The table goes to the window it was built for. The three streams after it, the attach and the
  // free all use the replacement.
  EXPECT_EQ(m[8].stack.back(), dv.newWindow);
  for (int i = 9; i <= 11; ++i) EXPECT_EQ(m[i].stack.back(), replaced) << i;
  EXPECT_EQ(m[13].stack, (Stack{replaced, dv.newKeyboard}));
  EXPECT_EQ(m[17].stack, Stack{replaced});
}

// DESQview works on the input field's table in place until input is over: the bytes the prompt
// wrote must still be there when it reads and when it frees the window.
TEST_F(Prompt, TheFieldTableIsStillInPlaceThroughTheReadAndTheFree) {
  // Memory at the table stream's address is copied at the read message and at the free message.
  // Each copy is compared with what was written.
  std::uint32_t address = 0;
  Bytes written;
  std::vector<Bytes> seen;
  dv.answer = [&](const Call& call, Stack&) {
    if (call.IsStream() && call.data[4] == dv_api::kMenuStyle) {
      address = call.stack[0];
      written = call.data;
    }
    if (call.IsMessage() &&
        (call.message() == dv_api::kMessageRead || call.message() == dv_api::kMessageFree)) {
      seen.push_back(fakes::BytesAt(address, written.size()));
    }
    return false;
  };
  dv.reads.push_back("abc");
  Ask();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], written) << "at the read";
  EXPECT_EQ(seen[1], written) << "at the free";
}

// A message to the nil handle would go without a handle, and DESQview would pop the caller's
// stack beyond the message: the prompt sends none, and is over as if cancelled.
TEST_F(Prompt, ANilWindowOrKeyboardIsSentNothingAndTheImageIsLeftAsCancelled) {
  uint8_t before[DvpSize];
  std::memcpy(before, image, sizeof image);
  dv.reads.push_back("abc");
  // When the make-window message answers with a nil window, the prompt sends nothing further.
  dv.newWindow = 0;
  EXPECT_FALSE(Ask());
  std::vector<Call> m = dv.Messages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].message(), 0x01);
  // No register call with this number is made.
  EXPECT_TRUE(dv.RegisterCalls(0x1023).empty());

  // In a second fake the window is made but the keyboard is nil. Its messages are the ones
  // checked.
  FakeDv withWindow;
  withWindow.reads.push_back("abc");
  withWindow.newKeyboard = 0;
  EXPECT_FALSE(PromptForParameters(image, 1, OwnWindowHandle));
  m = withWindow.Messages();
  ASSERT_EQ(m.size(), 14u);  // the window's twelve, the keyboard's make, the window's free
  // The keyboard's make at 12 is followed only by the window's free, with no attach, flags or
  // read.
  EXPECT_EQ(m[12].message(), 0x01);
  EXPECT_EQ(m[12].selector(), 0x0A);
  EXPECT_EQ(m[13].message(), 0x02);
  EXPECT_EQ(m[13].stack, Stack{withWindow.newWindow});
  // The image is unchanged after both runs.
  EXPECT_EQ(std::memcmp(before, image, sizeof image), 0);
}

TEST_F(Prompt, TheKeyboardIsNeverFreed) {
  Ask();
  int frees = 0;
  for (const Call& call : dv.Messages()) {
    if (call.message() != 0x02) continue;
    // Every free must name the window, and the count shows there is exactly one.
    ++frees;
    EXPECT_EQ(call.stack, std::vector<std::uint32_t>{dv.newWindow});
  }
  EXPECT_EQ(frees, 1);
}

}  // namespace
