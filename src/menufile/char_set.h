// Sets of 8-bit character codes, built at compile time.
#ifndef SKIPJACK_MENUFILE_CHAR_SET_H
#define SKIPJACK_MENUFILE_CHAR_SET_H

#include <stdint.h>

// One bit for each of the 256 character codes.
struct CharSet {
  uint8_t bits[32];
};

// The set of the characters of a zero-ended text.
constexpr CharSet CharSetOf(const char* members) {
  CharSet set{};
  for (; *members != 0; ++members) {
    uint8_t code = static_cast<uint8_t>(*members);
    set.bits[code >> 3] |= static_cast<uint8_t>(1u << (code & 7));
  }
  return set;
}

inline bool Contains(const CharSet& set, char c) {
  uint8_t code = static_cast<uint8_t>(c);
  return (set.bits[code >> 3] & (1u << (code & 7))) != 0;
}

#endif
