// The short strings and the small text helpers shared by the program.
#include "util/text.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <string>

#include "util/short_string.h"

namespace {

template <uint16_t N>
std::string Str(const ShortString<N>& text) {
  return std::string(text.chars, text.length);
}

// With a capacity of 5, writing more keeps the first five characters and reports nothing.
TEST(ShortStringText, AssignAndAppendCutSilentlyAtTheCapacity) {
  ShortString<5> text;
  Assign(text, View("abcdefg"));
  EXPECT_EQ(Str(text), "abcde");
  Assign(text, View("ab"));
  Append(text, View("cdefg"));
  EXPECT_EQ(Str(text), "abcde");
  AppendChar(text, 'x');
  EXPECT_EQ(Str(text), "abcde");
}

// Only a to z change; the bytes 84h and E9h and the punctuation stay as they are.
TEST(UpperCaseText, TurnsOnlyTheLettersAToZ) {
  ShortString<40> text;
  Assign(text, View(":item desc=\x84t\xE9 {z}"));
  UpperCase(text);
  EXPECT_EQ(Str(text), ":ITEM DESC=\x84T\xE9 {Z}");
}

// Positions count from 1; characters beyond the end come out as blanks, and a count of 0 gives an
// empty result.
TEST(PaddedSubstringText, TakesFromAOneBasedPositionAndPadsWithBlanks) {
  struct Case {
    const char* text;
    int16_t position, count;
    const char* expected;
  };
  const Case cases[] = {
      {"TITLE", 1, 3, "TIT"}, {"TITLE", 4, 4, "LE  "}, {"TITLE", 7, 2, "  "},
      {"", 1, 3, "   "},      {"AB", 2, 0, ""},
  };
  for (const Case& c : cases) {
    ShortString<80> result;
    PaddedSubstring(result, TextView{c.text, uint16_t(std::strlen(c.text))}, c.position, c.count);
    EXPECT_EQ(Str(result), c.expected) << c.text << " " << c.position << " " << c.count;
  }
}

// Only whole copies that fit in 255 are kept: "ab" 200 times stops at 127 copies, 254 characters,
// while "abc" 85 times fits exactly.
TEST(ReplicateText, RepeatsAndCutsTheCountAt255Characters) {
  struct Case {
    const char* text;
    uint8_t count;
    size_t length;
  };
  const Case cases[] = {{"-", 0, 0},      {"-", 38, 38},    {"-", 255, 255},
                        {"ab", 200, 254}, {"abc", 85, 255}, {"", 9, 0}};
  for (const Case& c : cases) {
    ShortString<255> result;
    Replicate(result, TextView{c.text, uint16_t(std::strlen(c.text))}, c.count);
    EXPECT_EQ(result.length, c.length) << c.text << " x " << int(c.count);
  }
  ShortString<255> result;
  Replicate(result, View("ab"), 3);
  EXPECT_EQ(Str(result), "ababab");
}

// The width is a minimum: -5 in width 3 is " -5", and 123 in width 2 is written whole.
TEST(AppendNumberText, RightAlignsInTheWidthAndWritesWiderNumbersWhole) {
  struct Case {
    int16_t value;
    uint8_t width;
    const char* expected;
  };
  const Case cases[] = {{7, 2, " 7"}, {42, 2, "42"},  {123, 2, "123"},
                        {0, 2, " 0"}, {-5, 3, " -5"}, {32767, 1, "32767"}};
  for (const Case& c : cases) {
    ShortString<10> text;
    // The length is reset because AppendNumber appends.
    text.length = 0;
    AppendNumber(text, c.value, c.width);
    EXPECT_EQ(Str(text), c.expected) << c.value;
  }
}

// The copy runs upwards byte by byte, so with the target one byte above the source each byte
// written is read again as the next source, and 'a' fills four places; a count of 0 touches
// nothing.
TEST(CopyBytesText, CopiesInAscendingOrderSoAnOverlapOneAboveRepeatsTheFirstByte) {
  char buffer[] = "abcdef";
  CopyBytes(buffer, buffer + 1, 4);
  EXPECT_STREQ(buffer, "aaaaaf");
  char untouched[] = "xyz";
  CopyBytes("abc", untouched, 0);
  EXPECT_STREQ(untouched, "xyz");
}

}  // namespace
