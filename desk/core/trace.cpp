// The desk's trace file and the formatting of numbers, byte strings and texts in its lines.
#include "desk/core/trace.h"

#include "desk/core/output_file.h"

namespace desk {

// An empty path leaves file_ null, so enabled() is false and line() writes nothing; a path that
// cannot be written throws from OpenOutputFile.
Trace::Trace(const std::string& path) {
  if (path.empty()) return;
  file_ = OpenOutputFile(path, "trace");
}

Trace::~Trace() {
  close();
}

// The flush after each line keeps every line already written in the file, even if the process
// stops before close().
void Trace::line(const std::string& text) {
  if (!file_) return;
  std::fwrite(text.data(), 1, text.size(), file_);
  std::fputc('\n', file_);
  std::fflush(file_);
}

// file_ is set to null, so a second close() or the destructor does nothing, and later lines are
// dropped.
void Trace::close() {
  if (!file_) return;
  std::fclose(file_);
  file_ = nullptr;
}

namespace {

const char kDigits[] = "0123456789ABCDEF";

// Digits are filled from the right, four bits at a time. Bits beyond digits are cut off and
// missing ones become '0': Hex(0x1B, 4) gives "001B".
std::string Hex(std::uint32_t value, int digits) {
  std::string text(digits, '0');
  for (int i = digits - 1; i >= 0; --i, value >>= 4) text[i] = kDigits[value & 0xF];
  return text;
}

void AppendHexByte(std::string& text, std::uint8_t value) {
  text += kDigits[value >> 4];
  text += kDigits[value & 0xF];
}

}  // namespace

// For example, vector 21h with AX 4C00h gives "int 21 AX=4C00".
void TraceInterrupt(Trace& trace, std::uint8_t vector, std::uint16_t ax) {
  trace.line("int " + HexByte(vector) + " AX=" + HexWord(ax));
}

void TraceUnknownCall(Trace& trace, std::uint8_t vector, std::uint16_t ax) {
  TraceInterrupt(trace, vector, ax);
}

std::string HexByte(std::uint8_t value) {
  return Hex(value, 2);
}
std::string HexWord(std::uint16_t value) {
  return Hex(value, 4);
}
std::string HexHandle(std::uint32_t handle) {
  return Hex(handle, 8);
}

std::string HexBytes(const std::uint8_t* bytes, std::size_t count) {
  std::string text;
  text.reserve(count * 3);
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) text += ' ';
    AppendHexByte(text, bytes[i]);
  }
  return text;
}

// For example, the bytes 'A', CR and 07h give "A\r\x07" inside the quotes; the reserve covers only
// the case where no byte needs escaping.
std::string QuotedText(const std::uint8_t* bytes, std::size_t count) {
  std::string text = "\"";
  text.reserve(count + 2);
  for (std::size_t i = 0; i < count; ++i) {
    std::uint8_t b = bytes[i];
    if (b == '"' || b == '\\') {
      text += '\\';
      text += char(b);
    } else if (b == '\r') {
      text += "\\r";
    } else if (b == '\n') {
      text += "\\n";
    } else if (b >= 0x20 && b <= 0x7E) {
      text += char(b);
    } else {
      text += "\\x";
      AppendHexByte(text, b);
    }
  }
  return text + '"';
}

}  // namespace desk
