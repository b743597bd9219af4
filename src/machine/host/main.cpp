// The host build's start-up: the desk from the environment, then the program.
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>
#include <string>

#include "desk/core/config.h"
#include "desk/desk.h"
#include "formats/dos_api.h"
#include "machine/host/interrupt_handler.h"
#include "machine/machine.h"

namespace {

// As the real-mode start-up does (start.S): ask DOS to keep only the program's memory, and end
// with DOS's "insufficient memory" when it refuses, so that both builds make the same calls. The
// host's memory is its own; the size asked for is the one segment a .COM program keeps.
void KeepProgramMemory() {
  Registers regs{};
  regs.AH = dos_api::kResizeMemory;
  regs.BX = 0x1000;
  Interrupt(dos_api::kInterrupt, regs);
  if ((regs.Flags & CarryFlag) == 0) return;
  regs = Registers{};
  regs.AH = dos_api::kExit;
  regs.AL = dos_api::kInsufficientMemory;
  Interrupt(dos_api::kInterrupt, regs);  // the desk's handler ends the process here
}

}  // namespace

int main(int argc, char** argv) {
  desk::Config config;
  std::string error;
  if (!desk::ConfigFromEnvironment(config, error)) {
    std::fprintf(stderr, "skipjack: %s\n", error.c_str());
    return 2;
  }
  std::unique_ptr<desk::Desk> owned;
  try {
    owned = std::make_unique<desk::Desk>(config);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "skipjack: %s\n", e.what());
    return 2;
  }
  desk::Desk& desk = *owned;
  InstallInterruptServer(&desk);
  SetCommandLineArgument(argc > 1 ? argv[1] : nullptr);
  try {
    KeepProgramMemory();
    ProgramEntry();
  } catch (const ProgramEnd& end) {
    desk.shutdown();
    std::fflush(stdout);
    std::exit(end.code);
  }
  // The program ends through DOS function 4Ch; returning here means it did not.
  desk.shutdown();
  std::fprintf(stderr, "skipjack: the program returned without ending through DOS\n");
  return 70;
}
