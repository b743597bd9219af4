// The host build's far addresses: every address names the host byte it was made from, and leaves
// room for the object behind it within its segment.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "machine/host/interrupt_handler.h"
#include "machine/machine.h"

namespace {

TEST(HostMachine, AFarAddressResolvesToItsByteAndLeavesRoomForItsObject) {
  std::vector<std::uint8_t> memory(0x30000);
  for (std::size_t at = 0; at < memory.size(); at += 0x0FF1) {
    std::uint32_t far = FarAddress(&memory[at]);
    EXPECT_EQ(ResolveFarAddress(far), &memory[at]) << at;
    EXPECT_LE(far & 0xFFFF, 0x10000u - 0x1000u) << at;
  }
}

TEST(HostMachine, AnAddressKeepsItsSegmentWhenAskedForAgain) {
  std::vector<std::uint8_t> memory(0x100);
  std::uint32_t far = FarAddress(&memory[0x10]);
  FarAddress(&memory[0x80]);
  EXPECT_EQ(FarAddress(&memory[0x10]), far);
}

}  // namespace
