// Reading byte strings from the caller's memory.
#include "desk/guest/guest_bytes.h"

#include <algorithm>

namespace desk {

std::vector<std::uint8_t> ReadGuestBytes(const Memory& memory, std::uint32_t far,
                                         std::int32_t length) {
  // Room counts the bytes from the offset to the segment's end. Offset FFF0h leaves room 10h, so
  // length 100 reads 16 bytes, and a negative length clamps to 0.
  std::int32_t room = 0x10000 - std::int32_t(far & 0xFFFF);
  std::vector<std::uint8_t> bytes(std::size_t(std::clamp(length, 0, room)));
  memory.read(far, bytes.data(), bytes.size());
  return bytes;
}

std::uint32_t FarPlus(std::uint32_t far, std::uint32_t delta) {
  // Only the offset wraps: 1234:FFFE plus 4 becomes 1234:0002, with the segment unchanged.
  return (far & 0xFFFF0000u) | ((far + delta) & 0xFFFFu);
}

}  // namespace desk
