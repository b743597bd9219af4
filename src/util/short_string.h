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

// A view of a zero-ended literal.
inline TextView View(const char* literal) {
  uint16_t length = 0;
  while (literal[length] != 0) ++length;
  return TextView{literal, length};
}

// Sets text to source, cut to the capacity.
template <uint16_t N>
inline void Assign(ShortString<N>& text, TextView source) {
  uint16_t length = source.length < N ? source.length : N;
  for (uint16_t i = 0; i < length; ++i) text.chars[i] = source.chars[i];
  text.length = static_cast<uint8_t>(length);
}

// Appends source to text, cut to the capacity.
template <uint16_t N>
inline void Append(ShortString<N>& text, TextView source) {
  uint16_t i = 0;
  while (i < source.length && text.length < N) text.chars[text.length++] = source.chars[i++];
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
