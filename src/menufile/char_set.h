// Sets of 8-bit character codes, built at compile time.
#ifndef SKIPJACK_MENUFILE_CHAR_SET_H
#define SKIPJACK_MENUFILE_CHAR_SET_H

#include <stdint.h>

// One bit for each of the 256 character codes, and the highest member's code: the sets that
// cut texts apart hold blanks and signs, so most characters of a text lie above it and are
// known to be no members after one comparison.
struct CharSet {
  uint8_t bits[32];
  uint8_t highest;
};

// The set of the characters of a zero-ended text.
constexpr CharSet CharSetOf(const char* members) {
  CharSet set{};
  for (; *members != 0; ++members) {
    uint8_t code = static_cast<uint8_t>(*members);
    set.bits[code >> 3] |= static_cast<uint8_t>(1u << (code & 7));
    if (code > set.highest) set.highest = code;
  }
  return set;
}

inline bool Contains(const CharSet& set, char c) {
  uint8_t code = static_cast<uint8_t>(c);
  return code <= set.highest && ((set.bits[code >> 3] >> (code & 7)) & 1) != 0;
}

#endif
