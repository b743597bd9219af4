// The guest as the desk's services see it: the registers of an interrupt, the caller's memory at
// far addresses, and the caller's stack of 32-bit values.
#ifndef SKIPJACK_DESK_GUEST_GUEST_H
#define SKIPJACK_DESK_GUEST_GUEST_H

#include <cstddef>
#include <cstdint>

namespace desk {

// The registers of one interrupt, as the caller loaded them; the desk changes them in place.
struct Registers {
  std::uint16_t ax, bx, cx, dx, bp, si, di, ds, es, flags;
};

constexpr std::uint16_t kCarryFlag = 0x0001;

// The caller's memory, addressed by far addresses (segment in the high half, offset low).
class Memory {
 public:
  virtual ~Memory() = default;
  virtual void read(std::uint32_t far, void* destination, std::size_t count) const = 0;
  virtual void write(std::uint32_t far, const void* source, std::size_t count) = 0;
  // A far address of kDeskAreaSize bytes that the desk owns in the caller's memory: what the
  // desk hands the program by address (a keyboard read's data) lives there.
  virtual std::uint32_t deskArea() const = 0;
};

constexpr std::size_t kDeskAreaSize = 1024;

// The caller's stack of 32-bit values, as the message call left it.
class Stack {
 public:
  virtual ~Stack() = default;
  virtual void push(std::uint32_t value) = 0;
  virtual std::uint32_t pop() = 0;
};

}  // namespace desk

#endif
