// The host build's far addresses: every address names the host byte it was made from, leaves
// room for the object behind it within its segment, and keeps naming it for the whole run.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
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

// Each place lies beyond the room of every segment before it, so each needs a segment of its own.
// Once they are all given out, a new place ends the run with a message instead of taking an old
// segment, whose addresses would then name the new place.
TEST(HostMachineDeathTest, RunningOutOfSegmentsEndsTheRunInsteadOfReusingOne) {
  constexpr std::size_t kPlaces = 1025, kApart = 0x10000;
  EXPECT_DEATH(
      {
        // Never touched: only the addresses are compared, so the pages are never made.
        std::unique_ptr<std::uint8_t[]> memory(new std::uint8_t[kPlaces * kApart]);
        for (std::size_t i = 0; i < kPlaces; ++i) FarAddress(&memory[i * kApart]);
      },
      "made far addresses in more than 1024 places of memory");
}

}  // namespace
