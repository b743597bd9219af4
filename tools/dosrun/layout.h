// Where things live in the guest's memory, and how real mode turns segment and offset into an
// address.
#ifndef SKIPJACK_TOOLS_DOSRUN_LAYOUT_H
#define SKIPJACK_TOOLS_DOSRUN_LAYOUT_H

#include <cstdint>

namespace dosrun {

// 640 KiB of conventional memory; everything above it is outside the guest.
constexpr std::uint32_t kGuestSize = 0xA0000;
// The program's PSP, and so its one 64 KiB segment: the .COM image starts at offset 100h.
constexpr std::uint16_t kProgramSegment = 0x1000;
constexpr std::uint16_t kImageOffset = 0x100;
// The desk owns the memory from here on; the PSP tells the program its memory ends here.
constexpr std::uint16_t kDeskSegment = 0x9000;

// The real-mode address of segment:offset.
constexpr std::uint32_t Linear(std::uint16_t segment, std::uint16_t offset) {
  return (std::uint32_t(segment) << 4) + offset;
}

// The real-mode address of a far address (segment in the high half, offset in the low half).
constexpr std::uint32_t LinearOfFar(std::uint32_t far) {
  return Linear(std::uint16_t(far >> 16), std::uint16_t(far));
}

}  // namespace dosrun

#endif
