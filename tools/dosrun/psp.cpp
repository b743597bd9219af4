// The program segment prefix that DOS puts before a .COM program.
#include "tools/dosrun/psp.h"

#include <stdexcept>

namespace dosrun {

namespace {

constexpr std::size_t kMemoryEnd = 0x02;
constexpr std::size_t kCommandTail = 0x80;

}  // namespace

Psp BuildPsp(const std::string& argument, std::uint16_t memoryEnd) {
  if (argument.size() > kLongestArgument) throw std::invalid_argument("argument too long");
  Psp psp{};
  psp[0] = 0xCD;  // INT 20h: a program that returns from its entry ends there
  psp[1] = 0x20;
  psp[kMemoryEnd] = std::uint8_t(memoryEnd);
  psp[kMemoryEnd + 1] = std::uint8_t(memoryEnd >> 8);
  std::string tail = argument.empty() ? "" : " " + argument;
  psp[kCommandTail] = std::uint8_t(tail.size());
  for (std::size_t i = 0; i < tail.size(); ++i) psp[kCommandTail + 1 + i] = std::uint8_t(tail[i]);
  psp[kCommandTail + 1 + tail.size()] = '\r';
  return psp;
}

}  // namespace dosrun
