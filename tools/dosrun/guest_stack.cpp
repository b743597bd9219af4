// The guest's stack at SS:SP as the desk sees it: a stack of 32-bit values.
#include "tools/dosrun/guest_stack.h"

#include "tools/dosrun/layout.h"

namespace dosrun {

GuestStack::GuestStack(GuestMemory& memory, std::uint16_t ss, std::uint16_t sp)
    : memory_(memory), ss_(ss), sp_(sp) {}

void GuestStack::push(std::uint32_t value) {
  sp_ = std::uint16_t(sp_ - 4);
  std::uint8_t* p = memory_.at(Linear(ss_, sp_), 4);
  for (int i = 0; i < 4; ++i) p[i] = std::uint8_t(value >> (8 * i));
}

std::uint32_t GuestStack::pop() {
  const std::uint8_t* p = memory_.at(Linear(ss_, sp_), 4);
  std::uint32_t value = 0;
  for (int i = 0; i < 4; ++i) value |= std::uint32_t(p[i]) << (8 * i);
  sp_ = std::uint16_t(sp_ + 4);
  return value;
}

}  // namespace dosrun
