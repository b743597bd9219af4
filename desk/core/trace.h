// The desk's trace: one line per service, in the exact format other tools read.
#ifndef SKIPJACK_DESK_CORE_TRACE_H
#define SKIPJACK_DESK_CORE_TRACE_H

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace desk {

class Trace {
 public:
  // An empty path gives a trace that writes nothing.
  explicit Trace(const std::string& path);
  ~Trace();
  Trace(const Trace&) = delete;
  Trace& operator=(const Trace&) = delete;

  bool enabled() const { return file_ != nullptr; }
  // Writes line and a line feed, and flushes.
  void line(const std::string& text);
  void close();

 private:
  std::FILE* file_ = nullptr;
};

// Traces an interrupt by its vector and AX alone: `int HH AX=HHHH`.
void TraceInterrupt(Trace& trace, std::uint8_t vector, std::uint16_t ax);

// Traces an interrupt the desk does not serve, which it leaves alone, as TraceInterrupt does.
void TraceUnknownCall(Trace& trace, std::uint8_t vector, std::uint16_t ax);

// Upper-case hex: a byte as 2 digits, a word as 4, a handle as 8 (segment then offset).
std::string HexByte(std::uint8_t value);
std::string HexWord(std::uint16_t value);
std::string HexHandle(std::uint32_t handle);
// Bytes as hex pairs separated by blanks ("1B 00 01 00 FE"); empty for no bytes.
std::string HexBytes(const std::uint8_t* bytes, std::size_t count);
// A text in double quotes: 20h to 7Eh as they are but `"` and `\` (written \" and \\), CR as \r,
// LF as \n, every other byte as \xHH.
std::string QuotedText(const std::uint8_t* bytes, std::size_t count);

}  // namespace desk

#endif
