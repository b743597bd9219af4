// The real-mode machine layer, run under dosrun's emulator: a probe program built with it drives
// every service once, and a fake DOS and DESQview records what arrives and answers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>

#include "fake_dv.h"
#include "tools/dosrun/com_run.h"
#include "tools/dosrun/layout.h"

namespace {

using fakes::Bytes;
using fakes::Call;
using fakes::FakeDv;
using fakes::Values;
using fakes::Where;

// The probe's findings, in the order it writes them.
enum Finding {
  kZeroedData,
  kFarAddress,
  kArgument,
  kInterrupt10,
  kInterrupt15,
  kInterrupt21,
  kMessageWithHandle,
  kMessageWithNilHandle,
  kMessageWithOffsetOnlyHandle,
  kFarCopy,
  kMemoryFunctions,
  kFindingCount
};

constexpr std::uint32_t kResultA = 0xD4D4D4D4, kResultB = 0xE5E5E5E5;

// The fake answers the probe's messages in turn, each taking the values the probe pushed: a
// write with a handle and three slots, a message of two slots, a free, and a keyboard read whose
// data lie in the desk's area. Any other call comes back with every register inverted.
struct ProbeRun {
  FakeDv dos{Where::kEmulator};
  dosrun::RunResult result;
  std::size_t imageSize = 0;
  std::vector<Bytes> findings;  // what the probe wrote to standard output, one write each
  std::vector<Call> messages;
};

const ProbeRun& Probe() {
  static const ProbeRun* run = [] {
    auto r = new ProbeRun;
    std::ifstream file(MACHINE_PROBE_COM, std::ios::binary);
    Bytes image((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    r->imageSize = image.size();
    r->dos.echoUnknown = true;
    r->dos.takes = {{0x0500, 4}, {0x0101, 2}, {0x0200, 1}, {0x0400, 1}};
    r->dos.nextResults = {{kResultA, kResultB}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}};
    r->dos.reads = {"keys!"};
    r->result = dosrun::RunCom(image, "C:\\MENU.MDF", r->dos);
    r->findings = r->dos.Writes(1);
    r->messages = r->dos.Messages();
    return r;
  }();
  return *run;
}

const Bytes& Found(Finding finding) {
  static const Bytes none;
  const std::vector<Bytes>& writes = Probe().findings;
  return std::size_t(finding) < writes.size() ? writes[finding] : none;
}

std::uint16_t Word(const Bytes& bytes, std::size_t at) {
  return std::uint16_t(bytes.at(at) | bytes.at(at + 1) << 8);
}

std::uint32_t Long(const Bytes& bytes, std::size_t at) {
  return Word(bytes, at) | std::uint32_t(Word(bytes, at + 2)) << 16;
}

// A message call's outcome as the probe wrote it: the count, then the 8 slots (4-byte aligned).
Values Outcome(Finding finding) {
  const Bytes& bytes = Found(finding);
  Values values = {Word(bytes, 0)};
  for (int slot = 0; slot < 8; ++slot) values.push_back(Long(bytes, 4 + 4 * slot));
  return values;
}

std::vector<Call> CallsTo(std::uint8_t vector, std::uint8_t ah) {
  std::vector<Call> calls;
  for (const Call& call : Probe().dos.calls)
    if (call.vector == vector && call.in.AH == ah) calls.push_back(call);
  return calls;
}

TEST(RealMachine, ProbeRunsToItsExitCode) {
  ASSERT_TRUE(Probe().result.exited) << Probe().result.failure;
  EXPECT_EQ(Probe().result.exitCode, 42);
  EXPECT_EQ(Probe().findings.size(), std::size_t(kFindingCount));
}

TEST(RealMachine, StartUpShrinksTheBlockToImageDataAndStack) {
  ASSERT_FALSE(Probe().dos.calls.empty());
  const Call& first = Probe().dos.calls.front();
  EXPECT_EQ(first.vector, 0x21);
  EXPECT_EQ(first.in.AH, 0x4A);
  EXPECT_EQ(first.in.ES, dosrun::kProgramSegment);
  EXPECT_GE(first.in.BX * 16u, 0x100 + Probe().imageSize);
  EXPECT_LT(first.in.BX, 0x1000);  // less than the whole segment
}

TEST(RealMachine, StartUpZeroesTheDataThatDosLeavesAsItWas) {
  EXPECT_EQ(Found(kZeroedData), Bytes(32, 0));  // the rest of the guest's memory holds CCh
}

TEST(RealMachine, FarAddressIsTheProgramSegmentAndTheOffset) {
  const Bytes& far = Found(kFarAddress);
  ASSERT_EQ(far.size(), 4u);
  EXPECT_EQ(Word(far, 2), dosrun::kProgramSegment);
  EXPECT_GT(Word(far, 0), 0x100 + Probe().imageSize - 1);  // the zeroed data lie past the image
}

TEST(RealMachine, CommandLineArgumentIsTheFirstWordOfTheTail) {
  EXPECT_EQ(Found(kArgument), Bytes({'C', ':', '\\', 'M', 'E', 'N', 'U', '.', 'M', 'D', 'F'}));
}

TEST(RealMachine, InterruptLoadsAllNineRegistersAndStoresThemWithTheCarry) {
  const struct {
    std::uint8_t vector;
    Finding finding;
  } cases[] = {{0x10, kInterrupt10}, {0x15, kInterrupt15}, {0x21, kInterrupt21}};
  for (const auto& c : cases) {
    std::vector<Call> calls = CallsTo(c.vector, c.vector);  // AH = vector
    ASSERT_EQ(calls.size(), 1u) << int(c.vector);
    const Registers& in = calls[0].in;
    const std::uint16_t loaded[] = {in.AX, in.BX, in.CX, in.DX, in.BP, in.SI, in.DI, in.DS, in.ES};
    const Bytes& stored = Found(c.finding);
    for (int i = 0; i < 9; ++i) {
      std::uint16_t sent = std::uint16_t(c.vector << 8 | (i + 1));
      EXPECT_EQ(loaded[i], sent) << "vector " << int(c.vector) << " register " << i;
      EXPECT_EQ(Word(stored, 2 * i), std::uint16_t(~sent)) << "vector " << int(c.vector);
    }
    EXPECT_EQ(Word(stored, 18) & CarryFlag, ~in.Flags & CarryFlag);
  }
}

TEST(RealMachine, MessageCallPushesSlotsFromOneUpThenTheHandle) {
  const std::vector<Call>& messages = Probe().messages;
  ASSERT_GE(messages.size(), 1u);
  EXPECT_EQ(messages[0].in.BX, 0x0500);  // BH message, BL selector
  EXPECT_EQ(messages[0].stack, (Values{0xA0000001, 0xA0000002, 0xA0000003, 0x12340000}));
}

TEST(RealMachine, MessageCallPopsResultsIntoSlotsInPushOrder) {
  // Two values left: slot 1 the first pushed, slot 2 the second; slots above keep theirs.
  EXPECT_EQ(Outcome(kMessageWithHandle),
            (Values{2, kResultA, kResultB, 0xA0000003, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7}));
}

TEST(RealMachine, MessageCallWithNilHandlePushesOnlyTheSlots) {
  ASSERT_GE(Probe().messages.size(), 2u);
  EXPECT_EQ(Probe().messages[1].stack, (Values{0xA0000001, 0xA0000002}));
}

TEST(RealMachine, MessageCallDropsResultsBeyondTheEighthSlot) {
  EXPECT_EQ(Outcome(kMessageWithNilHandle), (Values{10, 1, 2, 3, 4, 5, 6, 7, 8}));
}

TEST(RealMachine, MessageCallPushesHandleWithOffsetOnlyAndCountsNoResults) {
  ASSERT_GE(Probe().messages.size(), 3u);
  EXPECT_EQ(Probe().messages[2].stack, (Values{0x00005678}));
  EXPECT_EQ(Outcome(kMessageWithOffsetOnlyHandle),
            (Values{0, 0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7}));
}

TEST(RealMachine, FarCopyReadsFromTheDesksSegment) {
  EXPECT_EQ(Found(kFarCopy), Bytes({'k', 'e', 'y', 's', '!'}));
}

TEST(RealMachine, MemoryFunctionsCopyOverlapsBothWays) {
  const char expected[] = "AABCDGHIJ**";
  EXPECT_EQ(Found(kMemoryFunctions), Bytes(expected, expected + sizeof expected));
}

}  // namespace
