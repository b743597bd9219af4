// Code page 437 to UTF-8: iconv for the characters, the code page's pictures for control codes.
#include "desk/screen/codepage.h"

#include <iconv.h>

#include <array>
#include <stdexcept>

namespace desk {
namespace {

using Table = std::array<std::string, 256>;

// What the screen shows for the control codes 01h to 1Fh; iconv gives controls for them.
const char* const kControlPictures[32] = {
    " ", "☺", "☻", "♥", "♦", "♣", "♠", "•", "◘", "○", "◙", "♂", "♀", "♪", "♫", "☼",
    "►", "◄", "↕", "‼", "¶", "§", "▬", "↨", "↑", "↓", "→", "←", "∟", "↔", "▲", "▼",
};
const char kDelPicture[] = "⌂";

std::string Convert(iconv_t cd, std::uint8_t byte) {
  char in[1] = {char(byte)};
  char out[8];
  char* inPtr = in;
  char* outPtr = out;
  std::size_t inLeft = 1, outLeft = sizeof out;
  if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) == std::size_t(-1)) {
    throw std::runtime_error("iconv cannot convert code page 437 byte " + std::to_string(byte));
  }
  return std::string(out, outPtr);
}

Table BuildTable() {
  iconv_t cd = iconv_open("UTF-8", "CP437");
  if (cd == iconv_t(-1)) throw std::runtime_error("iconv has no conversion from CP437 to UTF-8");
  Table table;
  for (int b = 0; b < 256; ++b) {
    if (b < 0x20) {
      table[b] = kControlPictures[b];
    } else if (b == 0x7F) {
      table[b] = kDelPicture;
    } else {
      table[b] = Convert(cd, std::uint8_t(b));
    }
  }
  iconv_close(cd);
  return table;
}

}  // namespace

std::string Cp437ToUtf8(const std::uint8_t* bytes, std::size_t count) {
  static const Table table = BuildTable();
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += table[bytes[i]];
  return text;
}

}  // namespace desk
