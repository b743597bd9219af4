// The desk's front door: the DOS and DESQview environment that serves the program's interrupts.
#ifndef SKIPJACK_DESK_DESK_H
#define SKIPJACK_DESK_DESK_H

#include <cstdint>
#include <memory>

#include "desk/core/config.h"
#include "desk/guest/guest.h"

namespace desk {

struct DeskState;

class Desk : public InterruptServer {
 public:
  explicit Desk(const Config& config);
  ~Desk() override;
  Desk(const Desk&) = delete;
  Desk& operator=(const Desk&) = delete;

  // Serves one interrupt: 15h (DESQview) or 21h (DOS). Any other, 10h among them (DESQview's
  // video calls, which the desk's screen does not need), is traced as unknown and left alone.
  void serve(std::uint8_t vector, Registers& regs, Stack& stack, Memory& memory) override;

  // True once the program has ended through DOS function 4Ch; exitCode() is its code.
  bool finished() const override;
  int exitCode() const override;

  // Ends the session: waits for started applications where the launch mode asks for it, and
  // flushes and closes the trace and screen files.
  void shutdown();

 private:
  std::unique_ptr<DeskState> state_;
};

}  // namespace desk

#endif
