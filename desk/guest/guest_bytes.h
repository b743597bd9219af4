// Reading byte strings from the caller's memory at far addresses.
#ifndef SKIPJACK_DESK_GUEST_GUEST_BYTES_H
#define SKIPJACK_DESK_GUEST_GUEST_BYTES_H

#include <cstdint>
#include <vector>

#include "desk/guest/guest.h"

namespace desk {

// The length bytes at far. A negative length gives none, and the bytes stop at the end of the
// address's 64 KiB segment, so a bad length never reaches past what the address can name.
std::vector<std::uint8_t> ReadGuestBytes(const Memory& memory, std::uint32_t far,
                                         std::int32_t length);

// far moved by delta bytes within its segment.
std::uint32_t FarPlus(std::uint32_t far, std::uint32_t delta);

}  // namespace desk

#endif
