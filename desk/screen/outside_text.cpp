// Text from files made safe for the terminal and for tmux.
#include "desk/screen/outside_text.h"

#include <cstdint>

#include "desk/screen/codepage.h"

namespace desk {

std::string TerminalText(const std::string& bytes) {
  // The text stops at the first zero byte, or at the end when there is none, so "AB\0C" shows as
  // "AB".
  std::size_t end = bytes.find('\0');
  if (end == std::string::npos) end = bytes.size();
  return Cp437ToUtf8(reinterpret_cast<const std::uint8_t*>(bytes.data()), end);
}

std::string TmuxCommandWord(const std::string& word) {
  std::string escaped = word;
  // Only a semicolon at the very end is escaped: "run;" becomes "run\;", while "a;b" stays as it
  // is.
  if (!escaped.empty() && escaped.back() == ';') escaped.insert(escaped.size() - 1, 1, '\\');
  return escaped;
}

std::string TmuxWindowName(const std::string& title) {
  std::string name;
  for (char c : TerminalText(title)) {
    name += c;
    // The doubling runs over the UTF-8 result, which is safe because '#' is ASCII and never occurs
    // inside a multibyte sequence.
    if (c == '#') name += '#';
  }
  return TmuxCommandWord(name);
}

}  // namespace desk
