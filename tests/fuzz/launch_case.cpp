// Taking a case of the launch fuzz target apart.
#include "launch_case.h"

#include <algorithm>

namespace fuzz {

namespace {

struct Bytes {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;

  std::size_t byte() { return at < size ? data[at++] : 0; }
  std::string take(std::size_t count) {
    count = std::min(count, size - at);
    std::string text(reinterpret_cast<const char*>(data + at), count);
    at += count;
    return text;
  }
  // A length byte or word modulo one more than limit, then that many bytes.
  std::string text(std::size_t limit, bool word = false) {
    std::size_t length = byte();
    if (word) length |= byte() << 8;
    return take(length % (limit + 1));
  }
};

}  // namespace

LaunchCase ParseLaunchCase(const std::uint8_t* data, std::size_t size) {
  Bytes bytes{data, size};
  LaunchCase c;
  c.path = bytes.text(63);
  c.parm = bytes.text(63);
  c.dvp = bytes.text(79);
  char drive = char('A' + bytes.byte());
  std::string below = bytes.text(62);
  c.currentDirectory = std::string(1, drive) + ":\\" + below.substr(0, below.find('\0'));
  c.file = bytes.text(2048, true);
  c.answer = bytes.take(1024);
  return c;
}

}  // namespace fuzz
