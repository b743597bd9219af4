// Code page 437 as Unicode, and as UTF-8.
#ifndef SKIPJACK_DESK_SCREEN_CODEPAGE_H
#define SKIPJACK_DESK_SCREEN_CODEPAGE_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace desk {

// The Unicode character a code page 437 byte shows as. Control codes 00h to 1Fh and 7Fh show as
// their code page 437 pictures, 00h as a blank.
std::uint32_t Cp437ToUnicode(std::uint8_t byte);

// The UTF-8 text of code page 437 bytes, each shown as Cp437ToUnicode says.
std::string Cp437ToUtf8(const std::uint8_t* bytes, std::size_t count);

}  // namespace desk

#endif
