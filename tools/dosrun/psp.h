// The program segment prefix that DOS puts before a .COM program.
#ifndef SKIPJACK_TOOLS_DOSRUN_PSP_H
#define SKIPJACK_TOOLS_DOSRUN_PSP_H

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace dosrun {

using Psp = std::array<std::uint8_t, 0x100>;

// The command tail holds at most 127 bytes with its CR, and DOS starts it with a blank.
constexpr std::size_t kLongestArgument = 125;

// The PSP of a program started with one argument (none when empty): INT 20h at 0, the first
// segment past the program's memory at 2, the command tail at 80h (length, " ARGUMENT", CR).
// The argument must not be longer than kLongestArgument.
Psp BuildPsp(const std::string& argument, std::uint16_t memoryEnd);

}  // namespace dosrun

#endif
