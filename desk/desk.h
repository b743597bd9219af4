// The desk: the DOS and DESQview environment that serves the program's interrupts on the host.
#ifndef SKIPJACK_DESK_DESK_H
#define SKIPJACK_DESK_DESK_H

#include <cstddef>
#include <cstdint>
#include <memory>

#include "desk/core/config.h"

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

struct DeskState;

class Desk {
 public:
  explicit Desk(const Config& config);
  ~Desk();
  Desk(const Desk&) = delete;
  Desk& operator=(const Desk&) = delete;

  // Serves one interrupt (10h, 15h or 21h; any other is traced and left alone).
  void serve(std::uint8_t vector, Registers& regs, Stack& stack, Memory& memory);

  // True once the program has ended through DOS function 4Ch; exitCode() is its code.
  bool finished() const;
  int exitCode() const;

  // Ends the session: waits for started applications where the launch mode asks for it, and
  // flushes and closes the trace and screen files.
  void shutdown();

 private:
  std::unique_ptr<DeskState> state_;
};

}  // namespace desk

#endif
