// What serves the program's interrupts under dosrun: the desk, or a fake in tests.
#ifndef SKIPJACK_TOOLS_DOSRUN_INTERRUPT_SERVER_H
#define SKIPJACK_TOOLS_DOSRUN_INTERRUPT_SERVER_H

#include <cstdint>

#include "desk/desk.h"

namespace dosrun {

class InterruptServer {
 public:
  virtual ~InterruptServer() = default;
  // Serves interrupt 10h, 15h or 21h with the program's registers, stack and memory.
  virtual void serve(std::uint8_t vector, desk::Registers& regs, desk::Stack& stack,
                     desk::Memory& memory) = 0;
  // True once the program has ended through DOS; exitCode() is then its code.
  virtual bool finished() const = 0;
  virtual int exitCode() const = 0;
};

}  // namespace dosrun

#endif
