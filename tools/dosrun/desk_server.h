// The desk as the server of a program run under dosrun.
#ifndef SKIPJACK_TOOLS_DOSRUN_DESK_SERVER_H
#define SKIPJACK_TOOLS_DOSRUN_DESK_SERVER_H

#include "desk/desk.h"
#include "tools/dosrun/interrupt_server.h"

namespace dosrun {

class DeskServer : public InterruptServer {
 public:
  explicit DeskServer(desk::Desk& desk) : desk_(desk) {}
  void serve(std::uint8_t vector, desk::Registers& regs, desk::Stack& stack,
             desk::Memory& memory) override {
    desk_.serve(vector, regs, stack, memory);
  }
  bool finished() const override { return desk_.finished(); }
  int exitCode() const override { return desk_.exitCode(); }

 private:
  desk::Desk& desk_;
};

}  // namespace dosrun

#endif
