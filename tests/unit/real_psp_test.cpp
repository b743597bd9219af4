// The PSP that dosrun puts before a .COM program: exact bytes where DOS puts them.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tools/dosrun/psp.h"

namespace dosrun {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies count bytes of the PSP, starting at offset from.
Bytes Range(const Psp& psp, std::size_t from, std::size_t count) {
  return Bytes(psp.begin() + from, psp.begin() + from + count);
}

TEST(Psp, StartsWithInt20AndTheEndOfTheProgramsMemory) {
  Psp psp = BuildPsp("MENU.MDF", 0x9000);
  // Offsets 0 and 1 hold int 20h (CD 20), and offsets 2 and 3 hold the end segment 0x9000, low
  // byte first.
  EXPECT_EQ(Range(psp, 0, 4), (Bytes{0xCD, 0x20, 0x00, 0x90}));
}

TEST(Psp, CommandTailIsLengthBlankArgumentAndCr) {
  struct Case {
    std::string argument;
    Bytes tail;
  };
  // The length byte at 80h counts the leading blank and the argument but not the CR, so "A.MDF"
  // gives 1 + 5 = 6.
  const Case cases[] = {
      {"A.MDF", {6, ' ', 'A', '.', 'M', 'D', 'F', '\r'}},
      {"C:\\X", {5, ' ', 'C', ':', '\\', 'X', '\r'}},
      {"", {0, '\r'}},
  };
  for (const Case& c : cases) {
    Psp psp = BuildPsp(c.argument, 0x9000);
    EXPECT_EQ(Range(psp, 0x80, c.tail.size()), c.tail) << c.argument;
  }
}

TEST(Psp, LongestArgumentFillsTheTailToItsLastByte) {
  Psp psp = BuildPsp(std::string(kLongestArgument, 'x'), 0x9000);
  // A length of 126 is the blank plus 125 characters. The blank sits at 81h, the text fills up to
  // FEh, and the CR takes FFh, the PSP's last byte. One more character throws invalid_argument.
  EXPECT_EQ(psp[0x80], 126);
  EXPECT_EQ(psp[0xFE], 'x');
  EXPECT_EQ(psp[0xFF], '\r');
  EXPECT_THROW(BuildPsp(std::string(kLongestArgument + 1, 'x'), 0x9000), std::invalid_argument);
}

}  // namespace
}  // namespace dosrun
