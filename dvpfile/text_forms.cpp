// Quoting the texts of a file for people and for JSON, code page 437 through iconv.
#include "dvpfile/text_forms.h"

#include <iconv.h>

#include <array>
#include <cstdio>

namespace dvpfile {

namespace {

// The UTF-8 of the code page 437 characters 80h to FFh; "?" where iconv has none.
const std::string& UpperHalf(std::uint8_t byte) {
  static const std::array<std::string, 128> table = [] {
    std::array<std::string, 128> built;
    iconv_t cd = iconv_open("UTF-8", "CP437");
    for (int i = 0; i < 128; ++i) {
      char in[1] = {char(0x80 + i)};
      char out[8];
      char* inPtr = in;
      char* outPtr = out;
      std::size_t inLeft = 1, outLeft = sizeof out;
      bool converted =
          cd != iconv_t(-1) && iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != std::size_t(-1);
      built[i] = converted ? std::string(out, outPtr) : "?";
    }
    if (cd != iconv_t(-1)) iconv_close(cd);
    return built;
  }();
  return table[byte - 0x80];
}

}  // namespace

std::string HexByte(std::uint8_t value) {
  char text[4];
  std::snprintf(text, sizeof text, "%02X", value);
  return std::string(text) + "h";
}

std::string HexOffset(std::uint16_t offset) {
  char text[8];
  std::snprintf(text, sizeof text, "%03X", offset);
  return std::string(text) + "h";
}

std::string QuotedText(const std::string& bytes) {
  std::string text = "\"";
  for (char c : bytes) {
    std::uint8_t byte = std::uint8_t(c);
    if (byte >= 0x80) {
      text += UpperHalf(byte);
    } else if (byte < 0x20 || byte == 0x7F) {
      text += "\\x" + HexByte(byte).substr(0, 2);
    } else {
      text += c;
    }
  }
  return text + "\"";
}

namespace {

// A JSON string of bytes, those from 80h on as upper gives them.
template <typename Upper>
std::string Json(const std::string& bytes, Upper upper) {
  std::string text = "\"";
  for (char c : bytes) {
    std::uint8_t byte = std::uint8_t(c);
    if (byte >= 0x80) {
      text += upper(c);
    } else if (c == '"' || c == '\\') {
      text += std::string("\\") + c;
    } else if (byte < 0x20 || byte == 0x7F) {
      char escape[8];
      std::snprintf(escape, sizeof escape, "\\u%04x", byte);
      text += escape;
    } else {
      text += c;
    }
  }
  return text + "\"";
}

}  // namespace

std::string JsonString(const std::string& bytes) {
  return Json(bytes, [](char c) { return UpperHalf(std::uint8_t(c)); });
}

std::string JsonHostString(const std::string& text) {
  return Json(text, [](char c) { return std::string(1, c); });
}

}  // namespace dvpfile
