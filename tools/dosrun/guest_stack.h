// The guest's stack at SS:SP as the desk sees it: a stack of 32-bit values.
#ifndef SKIPJACK_TOOLS_DOSRUN_GUEST_STACK_H
#define SKIPJACK_TOOLS_DOSRUN_GUEST_STACK_H

#include <cstdint>

#include "desk/desk.h"
#include "tools/dosrun/guest_memory.h"

namespace dosrun {

// Values are little-endian, as the processor's own 32-bit pushes leave them. sp() is the stack
// pointer after the desk's pops and pushes, for the processor to take back.
class GuestStack : public desk::Stack {
 public:
  GuestStack(GuestMemory& memory, std::uint16_t ss, std::uint16_t sp);

  // SP -= 4, then the value at SS:SP.
  void push(std::uint32_t value) override;
  // The value at SS:SP, then SP += 4.
  std::uint32_t pop() override;
  std::uint16_t sp() const { return sp_; }

 private:
  GuestMemory& memory_;
  std::uint16_t ss_;
  std::uint16_t sp_;
};

}  // namespace dosrun

#endif
