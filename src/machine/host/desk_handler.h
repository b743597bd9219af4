// The desk as the host build's interrupt handler.
#ifndef SKIPJACK_MACHINE_HOST_DESK_HANDLER_H
#define SKIPJACK_MACHINE_HOST_DESK_HANDLER_H

#include <cstdint>
#include <vector>

#include "desk/desk.h"
#include "machine/host/interrupt_handler.h"

// Hands each interrupt to the desk, with the program's memory behind far addresses and the
// message call's stack. When the program has ended through DOS, ends the host process.
class DeskHandler : public InterruptHandler {
 public:
  explicit DeskHandler(desk::Desk& desk) : desk_(desk) {}
  void Interrupt(std::uint8_t vector, Registers& regs, std::vector<std::uint32_t>& stack) override;

 private:
  desk::Desk& desk_;
};

#endif
