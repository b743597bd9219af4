// Taking the first word off a text, at the delimiters of a set.
#include "menufile/split_first_word.h"

TextView SplitFirstWord(TextView& text, const CharSet& delimiters) {
  const char* end = text.chars + text.length;
  const char* start = text.chars;
  while (start != end && Contains(delimiters, *start)) ++start;
  const char* stop = start;
  while (stop != end && !Contains(delimiters, *stop)) ++stop;
  // Only the delimiter that ended the word is dropped; any further ones stay with the rest.
  const char* rest = stop != end ? stop + 1 : end;
  text = TextView{rest, static_cast<uint16_t>(end - rest)};
  return TextView{start, static_cast<uint16_t>(stop - start)};
}
