// Taking the first word off a text, at the delimiters of a set.
#include "menufile/split_first_word.h"

void SplitFirstWord(ShortString<80>& text, const CharSet& delimiters, ShortString<80>& word) {
  uint16_t length = text.length;
  uint16_t start = 0;
  while (start < length && Contains(delimiters, text.chars[start])) ++start;
  uint16_t end = start;
  while (end < length && !Contains(delimiters, text.chars[end])) ++end;
  Assign(word, TextView{text.chars + start, static_cast<uint16_t>(end - start)});
  // Only the delimiter that ended the word is dropped; any further ones stay with the rest.
  uint16_t rest = end < length ? end + 1 : length;
  uint16_t kept = 0;
  while (rest < length) text.chars[kept++] = text.chars[rest++];
  text.length = static_cast<uint8_t>(kept);
}
