// A .COM program run in 16-bit real mode on the emulator, its interrupts served on the host.
#ifndef SKIPJACK_TOOLS_DOSRUN_COM_RUN_H
#define SKIPJACK_TOOLS_DOSRUN_COM_RUN_H

#include <cstdint>
#include <string>
#include <vector>

#include "tools/dosrun/interrupt_server.h"

namespace dosrun {

// A run ends after this many instructions: the program runs a few hundred thousand between two
// keyboard reads, so only a program caught in a loop comes near it.
constexpr std::uint64_t kInstructionBudget = 1'000'000'000;

// The largest .COM image: the segment less the PSP and the word DOS pushes on the stack.
constexpr std::size_t kLargestImage = 0x10000 - 0x100 - 2;

struct RunResult {
  bool exited = false;  // ended through DOS, with exitCode
  int exitCode = 0;
  std::string failure;  // otherwise: why the run stopped
  std::uint64_t instructions = 0;
};

// Runs image as DOS would start it with argument on its command line, serving every interrupt
// 10h, 15h and 21h with server, until the program ends through DOS (exited), runs wild (an
// unserved interrupt, an invalid instruction, an access outside the guest's memory, a jump out
// of its own segment, a halt) or has run `budget` instructions. Throws std::invalid_argument
// for an image or argument that DOS would not take, UnicornError when the emulator fails.
RunResult RunCom(const std::vector<std::uint8_t>& image, const std::string& argument,
                 InterruptServer& server, std::uint64_t budget = kInstructionBudget);

}  // namespace dosrun

#endif
