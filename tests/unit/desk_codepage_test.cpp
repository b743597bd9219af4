// Code page 437 bytes as UTF-8: text, block and frame characters, and the control-code pictures.
#include <gtest/gtest.h>

#include <vector>

#include "desk/screen/codepage.h"

namespace desk {
namespace {

std::string Convert(const std::vector<std::uint8_t>& bytes) {
  return Cp437ToUtf8(bytes.data(), bytes.size());
}

TEST(Cp437ToUtf8, PrintableAsciiIsUnchanged) {
  std::vector<std::uint8_t> ascii;
  for (int b = 0x20; b < 0x7F; ++b) ascii.push_back(std::uint8_t(b));
  EXPECT_EQ(Convert(ascii), std::string(ascii.begin(), ascii.end()));
  EXPECT_EQ(Convert({}), "");
}

TEST(Cp437ToUtf8, ControlCodesShowAsTheirPictures) {
  std::vector<std::uint8_t> controls;
  for (int b = 0x01; b < 0x20; ++b) controls.push_back(std::uint8_t(b));
  EXPECT_EQ(Convert(controls), "☺☻♥♦♣♠•◘○◙♂♀♪♫☼►◄↕‼¶§▬↨↑↓→←∟↔▲▼");
  EXPECT_EQ(Convert({0x7F}), "⌂");
  EXPECT_EQ(Convert({0x00, 'A', 0x00}), " A ");
}

TEST(Cp437ToUtf8, UpperHalfGivesBlocksFramesAndLetters) {
  struct Case {
    std::uint8_t byte;
    const char* text;
  };
  const Case cases[] = {
      {0xB0, "░"}, {0xB1, "▒"}, {0xB2, "▓"}, {0xDB, "█"},      {0xDC, "▄"}, {0xDF, "▀"},
      {0xC4, "─"}, {0xCD, "═"}, {0xC9, "╔"}, {0xBB, "╗"},      {0xB3, "│"}, {0x80, "Ç"},
      {0x81, "ü"}, {0xE1, "ß"}, {0xFA, "·"}, {0xFF, "\u00A0"},
  };
  for (const Case& c : cases) EXPECT_EQ(Convert({c.byte}), c.text) << int(c.byte);
}

}  // namespace
}  // namespace desk
