// A finding of skipjack-check as one line.
#include "tools/check/diagnostic.h"

#include <cstdio>

namespace check {
namespace {

// Holds "\xHH" and the closing NUL.
std::string Hex(unsigned char c) {
  char text[5];
  std::snprintf(text, sizeof text, "\\x%02X", c);
  return text;
}

// Bytes as they are but those that escape() picks, which are \xHH.
template <typename Escape>
std::string Escaped(const std::string& bytes, Escape escape) {
  std::string text;
  // Taking the bytes as unsigned char lets bytes of 80h and above compare by their values.
  for (unsigned char c : bytes) text += escape(c) ? Hex(c) : std::string(1, char(c));
  return text;
}

// For file names: 00h to 1Fh and 7Fh, while bytes of 80h and above stay as they are.
bool IsControl(unsigned char c) {
  return c < 0x20 || c == 0x7F;
}

bool IsNotPlainAscii(unsigned char c) {
  return c < 0x20 || c > 0x7E;
}

// Trims blanks only; a line of nothing but blanks becomes empty.
std::string Trimmed(const std::string& line) {
  std::size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

}  // namespace

std::string FormatDiagnostic(const std::string& file, const Diagnostic& diagnostic) {
  std::string text = Escaped(file, IsControl);
  // Without a line number there is no ":LINE" part.
  if (diagnostic.line) text += ":" + std::to_string(*diagnostic.line);
  text += diagnostic.severity == Severity::kError ? ": error: " : ": warning: ";
  return text + Escaped(diagnostic.text, IsNotPlainAscii);
}

std::string OneLine(const std::string& message) {
  std::string joined;
  std::size_t start = 0;
  // With `<=`, a message ending in CR LF gets one more, empty pass, which is dropped. For "A\r\nB"
  // the passes give "A" (end 1) and "B" (end 4), and then start is 6, so the loop stops.
  while (start <= message.size()) {
    std::size_t end = message.find("\r\n", start);
    if (end == std::string::npos) end = message.size();
    std::string line = Trimmed(message.substr(start, end - start));
    if (!line.empty()) joined += (joined.empty() ? "" : " ") + line;
    start = end + 2;
  }
  return joined;
}

}  // namespace check
