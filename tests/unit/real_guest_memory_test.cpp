// dosrun's guest memory and stack: real-mode addresses, bounds, and the stack's byte layout.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tools/dosrun/guest_memory.h"
#include "tools/dosrun/guest_stack.h"
#include "tools/dosrun/layout.h"

namespace dosrun {
namespace {

using Bytes = std::vector<std::uint8_t>;

// For example, 1234:5678 gives 0x12340 + 0x5678 = 0x179B8. FFFF:0010 gives 0x100000, one past 20
// bits, so the address is expected not to wrap to zero.
TEST(GuestAddress, LinearIsSegmentTimesSixteenPlusOffset) {
  struct Case {
    std::uint16_t segment, offset;
    std::uint32_t linear;
  };
  const Case cases[] = {
      {0x0000, 0x0000, 0x00000}, {0x1000, 0x0100, 0x10100},  {0x1234, 0x5678, 0x179B8},
      {0x9000, 0xFFFF, 0x9FFFF}, {0xFFFF, 0x0010, 0x100000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Linear(c.segment, c.offset), c.linear) << std::hex << c.segment << ":" << c.offset;
    // LinearOfFar takes the same pair packed into one value, with the segment in the high word and
    // the offset in the low word.
    EXPECT_EQ(LinearOfFar(std::uint32_t(c.segment) << 16 | c.offset), c.linear);
  }
}

TEST(GuestMemory, FarReadsAndWritesMeetAtTheSameRealModeAddress) {
  GuestMemory memory;
  const Bytes written = {1, 2, 3};
  // The far value 0x10000010 is 1000:0010, which is linear 0x10010. The address 1001:0000 names
  // the same byte, so the read sees what was written.
  memory.write(0x10000010, written.data(), written.size());  // 1000:0010
  Bytes read(3);
  memory.read(0x10010000, read.data(), read.size());  // 1001:0000, the same bytes
  EXPECT_EQ(read, written);
  // at takes a linear address and a count, and gives back a pointer to those bytes in place.
  EXPECT_EQ(memory.at(0x10010, 3)[2], 3);
}

TEST(GuestMemory, UnwrittenMemoryHoldsInt3) {
  GuestMemory memory;
  // Both the first byte and the last byte hold 0xCC, the int 3 opcode, so running into memory
  // never written meets an interrupt.
  EXPECT_EQ(memory.at(0, 1)[0], 0xCC);
  EXPECT_EQ(memory.at(kGuestSize - 1, 1)[0], 0xCC);
}

TEST(GuestMemory, AccessesReachingPastTheEndFault) {
  GuestMemory memory;
  std::uint8_t byte = 0;
  EXPECT_NO_THROW(memory.read(0x9FFF000F, &byte, 1));  // 9FFF:000F, the last byte
  // 9FFF:000F is linear 0x9FFFF, the last byte. One byte further faults, and a two-byte write that
  // starts on the last byte faults as a whole.
  EXPECT_THROW(memory.read(0x9FFF0010, &byte, 1), GuestFault);
  EXPECT_THROW(memory.write(0x9FFF000F, "ab", 2), GuestFault);
  EXPECT_THROW(memory.at(0xFFFF0, 1), GuestFault);
}

TEST(GuestMemory, EmptyAccessTakesNoBuffer) {
  GuestMemory memory;  // as an empty keyboard read hands over its data
  // A zero-length access with a null buffer must not fault.
  EXPECT_NO_THROW(memory.write(memory.deskArea(), nullptr, 0));
  EXPECT_NO_THROW(memory.read(memory.deskArea(), nullptr, 0));
}

TEST(GuestMemory, DeskAreaIsGuestMemoryAboveTheProgram) {
  GuestMemory memory;
  std::uint32_t area = memory.deskArea();
  EXPECT_EQ(area, std::uint32_t(kDeskSegment) << 16);
  // The area starts at least a full 64 KiB above the program segment's base, so it lies outside
  // the program's segment.
  EXPECT_GE(LinearOfFar(area), Linear(kProgramSegment, 0) + 0x10000);
  const Bytes data(desk::kDeskAreaSize, 0x42);
  EXPECT_NO_THROW(memory.write(area, data.data(), data.size()));
}

TEST(GuestStack, PushLowersSpByFourAndStoresLittleEndian) {
  GuestMemory memory;
  // The stack takes a segment and an SP, so 1000:0100 puts the top at linear 0x10100.
  GuestStack stack(memory, 0x1000, 0x0100);
  stack.push(0x11223344);
  // SP drops from 0x0100 by 4 to 0x00FC, and the value is stored at linear 0x100FC, lowest byte
  // first.
  EXPECT_EQ(stack.sp(), 0x00FC);
  EXPECT_EQ(Bytes(memory.at(0x100FC, 4), memory.at(0x100FC, 4) + 4),
            (Bytes{0x44, 0x33, 0x22, 0x11}));
}

TEST(GuestStack, PopsInReverseOrderOfPushesAndRestoresSp) {
  GuestMemory memory;
  GuestStack stack(memory, 0x1000, 0xFFF0);
  stack.push(1);
  stack.push(2);
  EXPECT_EQ(stack.pop(), 2u);
  EXPECT_EQ(stack.pop(), 1u);
  EXPECT_EQ(stack.sp(), 0xFFF0);
}

TEST(GuestStack, PopsWhatTheProcessorPushed) {
  GuestMemory memory;
  // These bytes are placed as a 32-bit push leaves them, so pop reads the same little-endian
  // layout and raises SP back to 0200h.
  const Bytes pushed = {0x78, 0x56, 0x34, 0x12};  // pushl $0x12345678 at SP = 0200h
  std::copy(pushed.begin(), pushed.end(), memory.at(0x101FC, 4));
  GuestStack stack(memory, 0x1000, 0x01FC);
  EXPECT_EQ(stack.pop(), 0x12345678u);
  EXPECT_EQ(stack.sp(), 0x0200);
}

}  // namespace
}  // namespace dosrun
