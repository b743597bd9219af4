// The guest as the desk's services see it: the registers of an interrupt, the caller's memory at
// far addresses, the caller's stack of 32-bit values, and what serves its interrupts.
#ifndef SKIPJACK_DESK_GUEST_GUEST_H
#define SKIPJACK_DESK_GUEST_GUEST_H

#include <cstddef>
#include <cstdint>

#include "machine/registers.h"

namespace desk {

// The registers of one interrupt are the program's own record (machine/registers.h), as the
// caller loaded them; the desk changes them in place.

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

// What serves the program's interrupts: the desk, or a fake in tests. The host build hands it
// every interrupt the program issues, and dosrun every interrupt of the emulated processor.
class InterruptServer {
 public:
  virtual ~InterruptServer() = default;
  // Serves one interrupt with the caller's registers, stack and memory.
  virtual void serve(std::uint8_t vector, Registers& regs, Stack& stack, Memory& memory) = 0;
  // True once the program has ended through DOS function 4Ch; exitCode() is then its code.
  virtual bool finished() const = 0;
  virtual int exitCode() const = 0;
};

}  // namespace desk

#endif
