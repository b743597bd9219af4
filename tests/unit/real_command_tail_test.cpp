// The real-mode command line: the first word of the PSP's command tail.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "machine/real/command_tail.h"

namespace {

// A tail with the given length byte and text.
std::string FirstWord(std::uint8_t length, const std::string& text, std::uint8_t capacity) {
  std::uint8_t tail[CommandTailSize] = {};
  tail[0] = length;
  for (std::size_t i = 0; i < text.size() && i + 1 < CommandTailSize; ++i) tail[i + 1] = text[i];
  char word[255];
  std::uint8_t count = FirstWordOfTail(tail, word, capacity);
  return std::string(word, count);
}

TEST(CommandTail, FirstWordIsCutAtBlanksTabsCrAndLength) {
  struct Case {
    std::uint8_t length;
    std::string text;
    std::uint8_t capacity;
    std::string word;
  };
  const Case cases[] = {
      {9, " MENU.MDF\r", 63, "MENU.MDF"},
      {13, " \t  menu.mdf\r", 63, "menu.mdf"},  // leading blanks and tabs skipped
      {14, " ONE TWO THREE\r", 63, "ONE"},      // only the first word
      {9, " A.MDF\tX\r", 63, "A.MDF"},          // a tab ends the word
      {4, " ABCDEFG\r", 63, "ABC"},             // the length ends the text
      {20, " AB\rCD\r", 63, "AB"},              // and so does the CR
      {9, " MENU.MDF\r", 4, "MENU"},            // cut to capacity
      {0, "\r", 63, ""},                        // no tail
      {3, "   \r", 63, ""},                     // blanks only
      {255, " " + std::string(130, 'x'), 255, std::string(126, 'x')},  // never past the tail
  };
  for (const Case& c : cases) EXPECT_EQ(FirstWord(c.length, c.text, c.capacity), c.word) << c.text;
}

}  // namespace
