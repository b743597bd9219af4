// Fuzz target: the texts the desk hands to a terminal and to tmux, over arbitrary bytes, read back
// as the terminal and tmux read them.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "desk/screen/codepage.h"
#include "desk/screen/outside_text.h"
#include "fuzz_desk.h"

namespace {

// The characters of UTF-8 text; false when it is not well formed (the table holds none beyond
// three bytes).
bool DecodeUtf8(const std::string& text, std::vector<std::uint32_t>& codes) {
  for (std::size_t i = 0; i < text.size();) {
    std::uint8_t lead = std::uint8_t(text[i]);
    std::size_t length = lead < 0x80             ? 1
                         : (lead & 0xE0) == 0xC0 ? 2
                         : (lead & 0xF0) == 0xE0 ? 3
                                                 : 0;
    if (length == 0 || i + length > text.size()) return false;
    std::uint32_t code = length == 1 ? lead : lead & (length == 2 ? 0x1F : 0x0F);
    for (std::size_t k = 1; k < length; ++k) {
      std::uint8_t next = std::uint8_t(text[i + k]);
      if ((next & 0xC0) != 0x80) return false;
      code = code << 6 | (next & 0x3F);
    }
    if ((length == 2 && code < 0x80) || (length == 3 && code < 0x800)) return false;
    codes.push_back(code);
    i += length;
  }
  return true;
}

// A character a terminal acts on: C0, DEL or C1.
bool IsControl(std::uint32_t code) {
  return code < 0x20 || (code >= 0x7F && code < 0xA0);
}

// A word as tmux's command line hands it to its command; false when it would end the command.
bool TmuxParsedWord(std::string word, std::string& parsed) {
  if (!word.empty() && word.back() == ';') {
    word.pop_back();
    if (word.empty() || word.back() != '\\') return false;
    word.back() = ';';
  }
  parsed = word;
  return true;
}

// A format as tmux expands it, when it holds no # but the ## that stands for one; false when it
// holds anything else tmux would expand.
bool TmuxExpandedLiteral(const std::string& format, std::string& expanded) {
  expanded.clear();
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == '#' && (i + 1 == format.size() || format[++i] != '#')) return false;
    expanded += format[i];
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);

  // The terminal gets one character of the code page for each byte up to the first zero, in
  // well-formed UTF-8, and never a control character.
  std::string text = desk::TerminalText(bytes);
  std::vector<std::uint32_t> codes;
  if (!DecodeUtf8(text, codes)) fuzz::Fail("the terminal text is no UTF-8");
  std::size_t end = std::min(bytes.find('\0'), size);
  if (codes.size() != end) fuzz::Fail("the terminal text is not one character a byte");
  for (std::size_t i = 0; i < end; ++i) {
    if (codes[i] != desk::Cp437ToUnicode(data[i])) fuzz::Fail("a character is not the code page's");
    if (IsControl(codes[i])) fuzz::Fail("the terminal text holds a control character");
  }

  // tmux names the window with exactly that text: the name ends no command and expands nothing.
  std::string parsed, expanded;
  if (!TmuxParsedWord(desk::TmuxWindowName(bytes), parsed))
    fuzz::Fail("the window name ends the tmux command");
  if (!TmuxExpandedLiteral(parsed, expanded)) fuzz::Fail("the window name holds a format");
  if (expanded != text) fuzz::Fail("the window is not named with the terminal text");

  // A program's word reaches it through tmux as it was.
  if (!TmuxParsedWord(desk::TmuxCommandWord(bytes), parsed) || parsed != bytes)
    fuzz::Fail("a word of the program is changed by tmux's command line");
  return 0;
}
