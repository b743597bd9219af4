// Numbers of one or two bytes, low byte first, and their decimal and hex texts.
#include "dvpfile/number_forms.h"

#include <cctype>

namespace dvpfile {

unsigned FieldNumber(const Image& image, const FieldInfo& field) {
  unsigned value = 0;
  // Reads from the last byte back to the first, so bytes 34h 12h give 1234h. Nothing checks
  // bounds, so the image must hold the whole field.
  for (unsigned i = field.where.size; i-- > 0;) value = value * 256 + image[field.where.offset + i];
  return value;
}

unsigned LargestNumber(const FieldInfo& field) {
  // Any size other than 1 is treated as two bytes.
  return field.where.size == 1 ? 0xFF : 0xFFFF;
}

std::string NumberBytes(const FieldInfo& field, unsigned number) {
  // Bits above the field's size are dropped, so 1234h in a one-byte field gives "\x34".
  std::string bytes(1, char(number & 0xFF));
  if (field.where.size == 2) bytes += char(number >> 8);
  return bytes;
}

bool ParseNumber(const std::string& text, unsigned largest, unsigned& value) {
  std::string digits = text;
  int base = 10;
  // The prefix is checked before the h suffix. "0x" alone falls through to decimal and fails, and
  // "0x1Fh" fails because h is no hex digit.
  if (digits.size() > 2 && (digits.compare(0, 2, "0x") == 0 || digits.compare(0, 2, "0X") == 0)) {
    digits = digits.substr(2);
    base = 16;
  } else if (digits.size() > 1 && (digits.back() == 'h' || digits.back() == 'H')) {
    digits.pop_back();
    base = 16;
  }
  if (digits.empty()) return false;
  unsigned long result = 0;
  for (char c : digits) {
    int digit = std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
                : base == 16 && std::isxdigit(static_cast<unsigned char>(c))
                    ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                    : -1;
    if (digit < 0) return false;
    result = result * base + unsigned(digit);
    // The limit is checked after every digit, so a long digit string is refused before result can
    // overflow. On false, value is untouched.
    if (result > largest) return false;
  }
  value = unsigned(result);
  return true;
}

}  // namespace dvpfile
