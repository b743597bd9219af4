// Code page 437 bytes as UTF-8: text, block and frame characters, and the control-code pictures.
#include <gtest/gtest.h>
#include <iconv.h>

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

// The desk's own table gives what iconv's CP437 gives for every byte but the control codes.
TEST(Cp437ToUtf8, EveryCharacterIsWhatIconvGives) {
  iconv_t cd = iconv_open("UTF-8", "CP437");
  ASSERT_NE(cd, iconv_t(-1));
  for (int b = 0x20; b < 0x100; ++b) {
    if (b == 0x7F) continue;
    char in[1] = {char(b)}, out[8];
    char *inPtr = in, *outPtr = out;
    std::size_t inLeft = 1, outLeft = sizeof out;
    ASSERT_NE(iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft), std::size_t(-1)) << b;
    EXPECT_EQ(Convert({std::uint8_t(b)}), std::string(out, outPtr)) << b;
  }
  iconv_close(cd);
}

// The character the terminal is given is the one the UTF-8 text spells, for every byte.
TEST(Cp437ToUnicode, SpellsTheSameCharacterAsTheUtf8) {
  for (int b = 0; b < 0x100; ++b) {
    std::string utf8 = Convert({std::uint8_t(b)});
    std::uint32_t code = std::uint8_t(utf8[0]);
    int extra = code >= 0xE0 ? 2 : code >= 0xC0 ? 1 : 0;
    code &= 0x7Fu >> extra;
    for (int i = 1; i <= extra; ++i) code = code << 6 | (std::uint8_t(utf8[i]) & 0x3F);
    EXPECT_EQ(utf8.size(), std::size_t(extra + 1)) << b;
    EXPECT_EQ(Cp437ToUnicode(std::uint8_t(b)), code) << b;
  }
}

}  // namespace
}  // namespace desk
