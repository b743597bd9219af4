// The desk: builds its state from the settings and dispatches each interrupt to its service.
#include "desk/desk.h"

#include "desk/desk_state.h"
#include "formats/dos_api.h"
#include "formats/dv_api.h"

namespace desk {

namespace {

void ServeInterrupt15(DeskState& s, Registers& regs, Stack& stack, Memory& memory) {
  // Without DESQview nothing answers interrupt 15h.
  if (!s.config.dvPresent) return TraceUnknownCall(s.trace, dv_api::kInterrupt, regs.AX);
  if (regs.AH == dv_api::kMessageCall) return ServeMessage(s.messages, regs, stack, memory);
  ServeRegisterCall(s.registerCalls, regs, memory);
}

}  // namespace

Desk::Desk(const Config& config) : state_(std::make_unique<DeskState>(config)) {}

Desk::~Desk() = default;

void Desk::serve(std::uint8_t vector, Registers& regs, Stack& stack, Memory& memory) {
  switch (vector) {
    case dos_api::kInterrupt:
      return state_->dos.serve(regs, memory);
    case dv_api::kInterrupt:
      return ServeInterrupt15(*state_, regs, stack, memory);
    default:
      return TraceUnknownCall(state_->trace, vector, regs.AX);
  }
}

bool Desk::finished() const {
  return state_->dos.finished();
}

int Desk::exitCode() const {
  return state_->dos.exitCode();
}

void Desk::shutdown() {
  ShutDown(*state_);
}

}  // namespace desk
