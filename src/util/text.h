// The small text helpers shared by the program.
#ifndef SKIPJACK_UTIL_TEXT_H
#define SKIPJACK_UTIL_TEXT_H

#include <stdint.h>

#include "util/short_string.h"

// Copies count bytes from source to destination one at a time in ascending address order, so an
// overlapping destination one byte above its source repeats the first byte.
void CopyBytes(const void* source, void* destination, uint16_t count);

// The letters a to z of text turned into A to Z in place; every other character unchanged.
template <uint16_t N>
inline void UpperCase(ShortString<N>& text) {
  char* end = text.chars + text.length;
  for (char* c = text.chars; c != end; ++c)
    if (*c >= 'a' && *c <= 'z') *c = static_cast<char>(*c - ('a' - 'A'));
}

// The characters of text from the 1-based position on, count of them, padded with blanks to count
// characters when the text ends first (result cut to its capacity).
template <uint16_t N>
inline void PaddedSubstring(ShortString<N>& result, TextView text, int16_t position,
                            int16_t count) {
  result.length = 0;
  for (int16_t i = 0; i < count; ++i) {
    int32_t index = int32_t(position) - 1 + i;
    char c = (index >= 0 && index < text.length) ? text.chars[index] : ' ';
    AppendChar(result, c);
  }
}

// text repeated count times (count 0 to 255); when the result would pass 255 characters the count
// is cut to 255 divided by the text's length.
template <uint16_t N>
inline void Replicate(ShortString<N>& result, TextView text, uint8_t count) {
  result.length = 0;
  if (text.length == 0) return;
  if (uint16_t(count) * text.length > 255) count = uint8_t(255 / text.length);
  uint16_t length = static_cast<uint16_t>(count * text.length);
  if (length > N) length = N;
  // One character, the way the program uses it, is one fill.
  if (text.length == 1)
    FillChars(result.chars, text.chars[0], length);
  else
    for (uint16_t i = 0; i < length; ++i) result.chars[i] = text.chars[i % text.length];
  result.length = static_cast<uint8_t>(length);
}

// The decimal digits of value, right-aligned in width characters with blanks in front (a number
// wider than width is written whole).
template <uint16_t N>
inline void AppendNumber(ShortString<N>& text, int32_t value, uint8_t width) {
  char digits[11];
  uint8_t count = 0;
  bool negative = value < 0;
  uint32_t magnitude = negative ? 0u - uint32_t(value) : uint32_t(value);
  do {
    digits[count++] = char('0' + magnitude % 10);
    magnitude /= 10;
  } while (magnitude != 0);
  if (negative) digits[count++] = '-';
  for (uint8_t pad = count; pad < width; ++pad) AppendChar(text, ' ');
  while (count > 0) AppendChar(text, digits[--count]);
}

#endif
