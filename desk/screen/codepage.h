// Code page 437 to UTF-8, through iconv.
#ifndef SKIPJACK_DESK_SCREEN_CODEPAGE_H
#define SKIPJACK_DESK_SCREEN_CODEPAGE_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace desk {

// The UTF-8 text of code page 437 bytes. Control codes 00h to 1Fh and 7Fh show as their
// code page 437 pictures, 00h as a blank.
std::string Cp437ToUtf8(const std::uint8_t* bytes, std::size_t count);

}  // namespace desk

#endif
