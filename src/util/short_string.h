// Short strings: a length byte and up to N characters, cut silently on assignment.
#ifndef SKIPJACK_UTIL_SHORT_STRING_H
#define SKIPJACK_UTIL_SHORT_STRING_H

#include <stddef.h>
#include <stdint.h>

// A text of at most N 8-bit characters (N at most 255). Plain data: no constructor, so globals
// are zeroed by start-up and locals are set before use.
template <uint16_t N>
struct ShortString {
  uint8_t length;
  char chars[N];

  static constexpr uint16_t capacity = N;
};

// A borrowed view of characters, for passing texts of any capacity.
struct TextView {
  const char* chars;
  uint16_t length;
};

template <uint16_t N>
inline TextView View(const ShortString<N>& text) {
  return TextView{text.chars, text.length};
}

// A view of a literal, measured at compile time.
template <size_t N>
constexpr TextView View(const char (&literal)[N]) {
  return TextView{literal, N - 1};
}

// Copies count characters to a destination that does not overlap the source: the compiler's own
// copy, which needs no library header, and which the real-mode build serves with one string
// instruction (machine/real/memory_functions.cpp) instead of a loop of several per character.
inline void CopyChars(char* destination, const char* source, uint16_t count) {
  __builtin_memcpy(destination, source, count);
}

// Sets count characters to c, with the compiler's own fill in the same way.
inline void FillChars(char* destination, char c, uint16_t count) {
  __builtin_memset(destination, c, count);
}

// Sets text to source, cut to the capacity. source must not overlap text.
template <uint16_t N>
inline void Assign(ShortString<N>& text, TextView source) {
  uint16_t length = source.length < N ? source.length : N;
  CopyChars(text.chars, source.chars, length);
  text.length = static_cast<uint8_t>(length);
}

// Appends source to text, cut to the capacity. source must not overlap text.
template <uint16_t N>
inline void Append(ShortString<N>& text, TextView source) {
  uint16_t room = static_cast<uint16_t>(N - text.length);
  uint16_t count = source.length < room ? source.length : room;
  CopyChars(text.chars + text.length, source.chars, count);
  text.length = static_cast<uint8_t>(text.length + count);
}

template <uint16_t N>
inline void AppendChar(ShortString<N>& text, char c) {
  if (text.length < N) text.chars[text.length++] = c;
}

inline bool Equal(TextView a, TextView b) {
  if (a.length != b.length) return false;
  for (uint16_t i = 0; i < a.length; ++i)
    if (a.chars[i] != b.chars[i]) return false;
  return true;
}

#endif
