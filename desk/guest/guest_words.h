// A far address from a segment and an offset register, and the byte halves of a register word,
// as the desk's services and the check read the guest's registers.
#ifndef SKIPJACK_DESK_GUEST_GUEST_WORDS_H
#define SKIPJACK_DESK_GUEST_GUEST_WORDS_H

#include <cstdint>

namespace desk {

// The far address segment:offset (segment in the high half, as the program makes them).
constexpr std::uint32_t Far(std::uint16_t segment, std::uint16_t offset) {
  return std::uint32_t(segment) << 16 | offset;
}

// The low byte of a register word: AL of AX.
constexpr std::uint8_t Low(std::uint16_t word) {
  return std::uint8_t(word & 0xFF);
}

// The high byte of a register word: AH of AX.
constexpr std::uint8_t High(std::uint16_t word) {
  return std::uint8_t(word >> 8);
}

}  // namespace desk

#endif
