// A .COM program run in 16-bit real mode on the emulator, its interrupts served on the host.
#ifndef SKIPJACK_TOOLS_DOSRUN_COM_RUN_H
#define SKIPJACK_TOOLS_DOSRUN_COM_RUN_H

#include <cstdint>
#include <string>
#include <vector>

#include "desk/desk.h"

namespace dosrun {

// A run ends after this many instructions: the program runs a few hundred thousand between two
// keyboard reads, so only a program caught in a loop comes near it.
constexpr std::uint64_t kInstructionBudget = 1'000'000'000;

// The largest .COM image: the segment less the PSP and the word DOS pushes on the stack.
constexpr std::size_t kLargestImage = 0x10000 - 0x100 - 2;

// Where a run stops when nothing goes wrong: at the program's end, or (to measure the way to the
// first screen) just before the desk would serve its first keyboard read.
enum class StopAt { kEnd, kFirstKeyboardRead };

// The instructions run at each offset of the program's segment: a profile of where a run spends
// its time (the offset is the address in the linked program, so its symbols name the places).
using Profile = std::vector<std::uint64_t>;

struct RunResult {
  bool exited = false;       // ended through DOS, with exitCode
  bool atFirstRead = false;  // stopped before its first keyboard read (StopAt::kFirstKeyboardRead)
  int exitCode = 0;
  std::string failure;  // otherwise: why the run stopped
  std::uint64_t instructions = 0;
  // The memory block the program last asked DOS to keep (function 4Ah), in paragraphs; 0 if never.
  std::uint16_t keptParagraphs = 0;
  // The lowest stack pointer of the run, checked before every instruction. Interrupts are served
  // here without the processor's own pushes of flags and return address.
  std::uint16_t lowestSp = 0;
};

// Runs image as DOS would start it with argument on its command line, serving every interrupt
// 10h, 15h and 21h with server, until the program ends through DOS (exited), runs wild (an
// unserved interrupt, an invalid instruction, an access outside the guest's memory, a jump out
// of its own segment, a halt) or has run `budget` instructions; with StopAt::kFirstKeyboardRead
// also at its first keyboard read (a ReadObject message), which is left unserved. Throws
// std::invalid_argument for an image or argument that DOS would not take, UnicornError when the
// emulator fails. When profile is given, it is made 64 Ki counts long and counts every
// instruction at its offset.
RunResult RunCom(const std::vector<std::uint8_t>& image, const std::string& argument,
                 desk::InterruptServer& server, std::uint64_t budget = kInstructionBudget,
                 StopAt stopAt = StopAt::kEnd, Profile* profile = nullptr);

}  // namespace dosrun

#endif
