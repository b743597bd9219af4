// The DESQview gateways: the register call's registers and the message call's stack protocol.
#include "dvapi/gateway.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "dvapi/dv_exit.h"
#include "dvapi/error_box.h"
#include "dvapi/register_calls.h"
#include "fake_dv.h"
#include "machine/machine.h"

namespace {

using fakes::B;
using fakes::Call;
using fakes::FakeDv;

// A block whose every field says which field it is, so that a kept value shows.
Registers Marked() {
  // Each register gets a distinct pattern and Flags is 0, so a register that is copied, kept or
  // clobbered can be told apart.
  Registers regs{};
  regs.AX = 0xA0A0;
  regs.BX = 0xB0B0;
  regs.CX = 0xC0C0;
  regs.DX = 0xD0D0;
  regs.BP = 0x0B0B;
  regs.SI = 0x5151;
  regs.DI = 0xD1D1;
  regs.DS = 0xD5D5;
  regs.ES = 0xE5E5;
  regs.Flags = 0;
  return regs;
}

// Flags are not compared here; tests that care check them separately.
void ExpectRegisters(const Registers& actual, const Registers& expected) {
  EXPECT_EQ(actual.AX, expected.AX);
  EXPECT_EQ(actual.BX, expected.BX);
  EXPECT_EQ(actual.CX, expected.CX);
  EXPECT_EQ(actual.DX, expected.DX);
  EXPECT_EQ(actual.BP, expected.BP);
  EXPECT_EQ(actual.SI, expected.SI);
  EXPECT_EQ(actual.DI, expected.DI);
  EXPECT_EQ(actual.DS, expected.DS);
  EXPECT_EQ(actual.ES, expected.ES);
}

class Gateway : public ::testing::Test {
 protected:
  // dv is constructed before SetUp and stays installed for the whole test. Each test starts from
  // the marked block and an empty parameter block.
  void SetUp() override {
    DvRegisters = Marked();
    DvParams = DvParamBlock{};
  }
  FakeDv dv;
};

TEST_F(Gateway, VersionQueryLoadsTheSignatureAndAnswersWithBx) {
  struct Case {
    std::uint16_t version;
    int16_t expected;
  } cases[] = {{0x0201, 0x0201}, {0x0200, 0x0200}, {0x0000, 0}, {0x0265, 0x0265}};
  for (const Case& c : cases) {
    dv.calls.clear();
    dv.version = c.version;
    // Reloaded for each case, so no case sees the registers the previous one left.
    DvRegisters = Marked();
    EXPECT_EQ(DvVersion(), c.expected) << std::hex << c.version;
    ASSERT_EQ(dv.calls.size(), 1u);
    Registers loaded = Marked();
    // The query is expected to load AX, BX, and the signature in CX and DX, and to keep every
    // other marked register.
    loaded.AX = 0x2B01;
    loaded.BX = 0;
    loaded.CX = 0x4445;
    loaded.DX = 0x5351;
    EXPECT_EQ(dv.calls[0].vector, 0x21);
    ExpectRegisters(dv.calls[0].in, loaded);
    // After the call the gateway is expected to leave AX equal to BX.
    EXPECT_EQ(DvRegisters.AX, DvRegisters.BX);
  }
}

TEST_F(Gateway, ApiLevel200IsNeverDeclaredAndLeavesTheBlockAlone) {
  // Declaring level 200h is expected to make no call, yet still set BX in the block.
  SetApiLevel(0x0200);
  EXPECT_TRUE(dv.calls.empty());
  Registers expected = Marked();
  expected.BX = 0x0200;
  ExpectRegisters(DvRegisters, expected);
}

TEST_F(Gateway, ApiLevel201ReachesInterrupt15) {
  SetApiLevel(0x0201);
  ASSERT_EQ(dv.calls.size(), 1u);
  Registers expected = Marked();
  expected.AX = 0x110B;
  expected.BX = 0x0201;
  EXPECT_EQ(dv.calls[0].vector, 0x15);
  ExpectRegisters(dv.calls[0].in, expected);
}

TEST_F(Gateway, RegisterCallStoresEveryRegisterAndTheFlagsBack) {
  Registers reply = Marked();
  reply.AX = 0x1111;
  reply.BX = 0x2222;
  reply.BP = 0x3333;
  reply.DS = 0x4444;
  reply.Flags = 0x0247;
  // The queued reply makes the fake hand back exactly this block, showing whether every register
  // and the flags reach DvRegisters.
  dv.registerReplies.push_back(reply);
  DvCall(0x1A2B, DvRegisters);
  ASSERT_EQ(dv.calls.size(), 1u);
  Registers loaded = Marked();
  loaded.AX = 0x1A2B;
  ExpectRegisters(dv.calls[0].in, loaded);
  ExpectRegisters(DvRegisters, reply);
  // Flags are checked here because ExpectRegisters leaves them out.
  EXPECT_EQ(DvRegisters.Flags, 0x0247);
}

TEST_F(Gateway, VideoCodesSetOnlyAhAndUseInterrupt10) {
  struct Case {
    int16_t code;
    std::uint16_t ax;
  } cases[] = {{-2, 0xFEA0}, {-3, 0xFFA0}};
  for (const Case& c : cases) {
    dv.calls.clear();
    DvRegisters = Marked();
    DvCall(c.code, DvRegisters);
    ASSERT_EQ(dv.calls.size(), 1u);
    Registers loaded = Marked();
    loaded.AX = c.ax;
    EXPECT_EQ(dv.calls[0].vector, 0x10);
    ExpectRegisters(dv.calls[0].in, loaded);
  }
}

TEST_F(Gateway, IsObjectPassesBothHalvesAndIsTrueOnlyForFfff) {
  struct Case {
    std::uint16_t bx;
    bool expected;
  } cases[] = {{0xFFFF, true}, {0x0000, false}, {0x0001, false}, {0xFFFE, false}};
  for (const Case& c : cases) {
    dv.calls.clear();
    Registers reply = Marked();
    reply.BX = c.bx;
    // The reply decides BX outright, so each case checks only how the gateway reads it.
    dv.registerReplies.push_back(reply);
    EXPECT_EQ(IsObject(0x12345678), c.expected) << std::hex << c.bx;
    ASSERT_EQ(dv.calls.size(), 1u);
    EXPECT_EQ(dv.calls[0].in.AX, 0x1016);
    // The handle's low half goes in DI and its high half in ES.
    EXPECT_EQ(dv.calls[0].in.DI, 0x5678);
    EXPECT_EQ(dv.calls[0].in.ES, 0x1234);
  }
}

TEST_F(Gateway, StartApplicationSendsTheImageAndTheSizeAndAnswersWithASegment) {
  struct Case {
    std::uint16_t segment;
    ObjectHandle expected;
  } cases[] = {{0x0000, NilHandle}, {0x3000, 0x30000000}, {0xFFFF, 0xFFFF0000}};
  std::uint8_t image[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  for (const Case& c : cases) {
    dv.calls.clear();
    dv.startSegment = c.segment;
    // The size 6 is less than the image's 8 bytes, and the fake captures exactly BX bytes from
    // ES:DI.
    EXPECT_EQ(StartApplication(image, 6), c.expected);
    ASSERT_EQ(dv.calls.size(), 1u);
    const Call& call = dv.calls[0];
    EXPECT_EQ(call.in.AX, 0x102C);
    EXPECT_EQ(call.in.BX, 6);
    EXPECT_EQ((std::uint32_t(call.in.ES) << 16) | call.in.DI, FarAddress(image));
    EXPECT_EQ(call.data, B({1, 2, 3, 4, 5, 6}));
  }
}

TEST_F(Gateway, PlaceWindowSetsDlAndKeepsTheDhOfThePreviousCall) {
  Registers previous = Marked();
  previous.DX = 0x7700;
  // The reply sets DX to 7700h, which stays in DvRegisters for the next call.
  dv.registerReplies.push_back(previous);
  DvCall(0x1000, DvRegisters);
  PlaceWindow(0x2B000010, 0x2A000020, 0x1E, 0x05, 0x00);
  const Call& call = dv.calls.back();
  EXPECT_EQ(call.in.AX, 0x1023);
  EXPECT_EQ(call.in.ES, 0x2B00);
  EXPECT_EQ(call.in.BX, 0x2A00);
  // DL takes the 1Eh passed while DH keeps 77h. ES and BX take the high halves of the two handles.
  EXPECT_EQ(call.in.DX, 0x771E);
  EXPECT_EQ(call.in.CX, 0x0005);
}

TEST_F(Gateway, ErrorBoxOptionAndChoiceBecomeBhBits) {
  struct Case {
    bool option;
    int16_t choice;
    std::uint8_t bh;
  } cases[] = {{false, 0, 0x00}, {false, 1, 0x20}, {false, 2, 0x40}, {false, 3, 0x00},
               {true, 0, 0x80},  {true, 1, 0xA0},  {true, 2, 0xC0}};
  for (const Case& c : cases) {
    dv.calls.clear();
    ShowErrorBox(0x2A000010, View(" Message"), 1, 9, c.option, c.choice);
    ASSERT_EQ(dv.calls.size(), 1u);
    EXPECT_EQ(dv.calls[0].in.BH, c.bh) << c.option << " " << c.choice;
    // BL is the text's length, 8 for " Message".
    EXPECT_EQ(dv.calls[0].in.BL, 8);
  }
}

TEST_F(Gateway, ErrorBoxOf38CharactersLoadsExactlyItsRegisters) {
  Registers previous = Marked();
  dv.registerReplies.push_back(previous);
  DvCall(0x1000, DvRegisters);
  ShowErrorBox(0x2A000010, View(" Unable to read menu description file."), 1, 39, true, 2);
  const Call& call = dv.calls.back();
  EXPECT_EQ(call.in.AX, 0x101F);
  EXPECT_EQ(call.in.BH, 0xC0);
  // BL 26h is the length 38, CH 27h the 39 columns, CL the single row and DX the window handle's
  // high half.
  EXPECT_EQ(call.in.BL, 0x26);
  EXPECT_EQ(call.in.CH, 0x27);
  EXPECT_EQ(call.in.CL, 0x01);
  EXPECT_EQ(call.in.DX, 0x2A00);
  EXPECT_EQ(call.data, B(" Unable to read menu description file."));
  // Registers the error box does not load keep what the previous call left.
  EXPECT_EQ(call.in.BP, previous.BP);
  EXPECT_EQ(call.in.SI, previous.SI);
  EXPECT_EQ(call.in.DS, previous.DS);
}

TEST_F(Gateway, ErrorBoxSendsOnlyTheLowBytesOfRowsAndColumnsAndTheWholeLength) {
  const char text[300] = {};
  // The arguments are length 0123h, rows 0102h and columns 0203h. With no option and choice 0, the
  // whole length lands in BX, while rows and columns keep only their low bytes.
  ShowErrorBox(0x2A000010, text, 0x0123, 0x0102, 0x0203, false, 0);
  const Call& call = dv.calls.back();
  EXPECT_EQ(call.in.BX, 0x0123);
  EXPECT_EQ(call.in.CL, 0x02);
  EXPECT_EQ(call.in.CH, 0x03);
}

TEST_F(Gateway, ErrorBoxTextIsCutTo255) {
  std::string text(300, 'x');
  ShowErrorBox(0x2A000010, TextView{text.data(), 300}, 2, 40, true, 2);
  // The length is cut to FFh in BL while BH holds C0h from the option and choice 2. The fake
  // captures exactly those 255 bytes.
  EXPECT_EQ(dv.calls.back().in.BX, 0xC0FF);
  EXPECT_EQ(dv.calls.back().data, B(std::string(255, 'x')));
}

TEST_F(Gateway, MessagePushesSlotOneDeepestAndTheHandleOnTop) {
  // Each slot repeats its own number in every hex digit, so its place on the stack shows.
  for (int slot = 0; slot < 8; ++slot) DvParams.Slots[slot] = 0x11111111u * (slot + 1);
  DvSend(0x0A, 0x00, 0x2A000010, 4, DvParams);
  const Call& call = dv.calls.back();
  // Only the first four slots are pushed, slot one deepest, with the handle on top.
  EXPECT_EQ(call.stack, (std::vector<std::uint32_t>{0x11111111, 0x22222222, 0x33333333, 0x44444444,
                                                    0x2A000010}));
  EXPECT_EQ(call.in.AH, 0x12);
  EXPECT_EQ(call.in.BH, 0x0A);
  EXPECT_EQ(call.in.BL, 0x00);
}

TEST_F(Gateway, OnlyANilHandleIsLeftOff) {
  struct Case {
    ObjectHandle handle;
    std::vector<std::uint32_t> stack;
  } cases[] = {{0x00000000, {}},
               {0x12340000, {0x12340000}},
               {0x00000001, {0x00000001}},
               {0x2A000010, {0x2A000010}}};
  for (const Case& c : cases) {
    // With no slots the stack holds only the handle. A handle of 0 pushes nothing, but one with
    // only one zero half is still pushed.
    DvSend(0x00, 0x01, c.handle, 0, DvParams);
    EXPECT_EQ(dv.calls.back().stack, c.stack) << std::hex << c.handle;
  }
}

TEST_F(Gateway, ResultsStandInTheSlotsInTheOrderDesqviewPushedThem) {
  struct Case {
    std::vector<std::uint32_t> left;
    std::uint16_t count;
    std::vector<std::uint32_t> slots;
  } cases[] = {
      {{}, 0, {1, 2, 3, 4, 5, 6, 7, 8}},
      {{0xAAAA0001}, 1, {0xAAAA0001, 2, 3, 4, 5, 6, 7, 8}},
      {{0xAAAA0001, 0xBBBB0002}, 2, {0xAAAA0001, 0xBBBB0002, 3, 4, 5, 6, 7, 8}},
  };
  for (const Case& c : cases) {
    for (int slot = 0; slot < 8; ++slot) DvParams.Slots[slot] = slot + 1;
    // Count starts at 99 so that its overwrite shows.
    DvParams.Count = 99;
    dv.nextResults.push_back(c.left);
    DvSend(0x05, 0x00, 0x2A000010, 2, DvParams);
    EXPECT_EQ(DvParams.Count, c.count);
    // Results fill the slots from slot one in the order pushed, and Count takes their number;
    // later slots stay as they were.
    EXPECT_EQ(std::vector<std::uint32_t>(DvParams.Slots, DvParams.Slots + 8), c.slots);
  }
}

TEST_F(Gateway, ExitFreesTheOwnWindowAskedForAfresh) {
  DvExit();
  auto messages = dv.Messages();
  // The exit is expected to ask for its own window handle with an empty stack, send a second
  // message 00h, then free that window.
  ASSERT_EQ(messages.size(), 3u);
  EXPECT_EQ(messages[0].message(), 0x00);
  EXPECT_EQ(messages[0].selector(), 0x01);
  EXPECT_TRUE(messages[0].stack.empty());
  EXPECT_EQ(messages[1].message(), 0x00);
  EXPECT_EQ(messages[2].message(), 0x02);
  EXPECT_EQ(messages[2].selector(), 0x00);
  // The default handle answer is ownWindow, so the free message carries it as its only value.
  EXPECT_EQ(messages[2].stack, std::vector<std::uint32_t>{dv.ownWindow});
  auto checks = dv.RegisterCalls(dv_api::kCallIsObject);
  ASSERT_EQ(checks.size(), 1u);
  EXPECT_EQ(checks[0].in.ES, 0x2A00);
  // One object check is expected on the own window, with the high half in ES and the low half in
  // DI.
  EXPECT_EQ(checks[0].in.DI, 0x0010);
}

TEST_F(Gateway, ExitWithoutDesqviewFreesNothing) {
  dv.version = 0;
  // With version 0 nothing answers on interrupt 15h, and messages get back the stack as pushed.
  DvVersion();
  DvExit();
  for (const Call& call : dv.Messages()) EXPECT_NE(call.message(), dv_api::kMessageFree);
  // The object check is still made once without DESQview, but no free follows.
  EXPECT_EQ(dv.RegisterCalls(dv_api::kCallIsObject).size(), 1u);
}

TEST_F(Gateway, ExitFreesNothingWhenTheOwnWindowIsNoLongerAnObject) {
  dv.ownWindowAlive = false;
  DvExit();
  // The object check answers 0, so only the first message is expected.
  EXPECT_EQ(dv.Messages().size(), 1u);
}

}  // namespace
