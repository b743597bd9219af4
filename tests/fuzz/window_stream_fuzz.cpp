// Fuzz target: the desk's window stream interpreter over arbitrary streams, written to a window
// of arbitrary size, then the screen composed and the window read from the keyboard.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "desk/core/config.h"
#include "desk_session.h"
#include "formats/dv_api.h"
#include "fuzz_desk.h"

namespace {

using namespace dv_api;

// The keys of every read: moves and ID letters in a menu, typing and editing in a fill-in field,
// a press of each button, then Enter.
const char kKeys[] =
    "key Down End Up Home\n"
    "text ab\n"
    "key Left Right Backspace Del Home End\n"
    "click left 3 40\n"
    "click right 24 79\n"
    "key Enter\n";

constexpr std::uint32_t kData = 0x10000000;  // 1000:0000, where each write's bytes lie
constexpr std::size_t kGuard = 8;

struct Session : fuzz::DeskSession {
  using DeskSession::DeskSession;

  // Every write's bytes lie at kData. A query's answer goes into the stream itself, and the desk
  // works on a field table in place, where a stream that defined one lay (what lies there now
  // is the program's business, as under DESQview): so no byte past the furthest any write has
  // reached may change.
  void writeBytes(std::uint32_t window, const std::uint8_t* bytes, std::size_t count) {
    const std::uint8_t guard[kGuard] = {0xA5, 0xA5, 0xA5, 0xA5, 0xA5, 0xA5, 0xA5, 0xA5};
    memory.write(kData, bytes, count);
    reach = std::max(reach, count);
    memory.write(kData + std::uint32_t(reach), guard, kGuard);
    write(window, kData, count);
    std::uint8_t after[kGuard];
    memory.read(kData + std::uint32_t(reach), after, kGuard);
    if (std::memcmp(after, guard, kGuard) != 0) fuzz::Fail("the desk wrote past the streams");
  }

  std::size_t reach = 0;  // the most bytes a write of this run has held
};

// A stream runs to the end its length word gives (or the input's end); text runs to the next
// 1Bh.
std::size_t NextWrite(const std::uint8_t* data, std::size_t size, std::size_t at) {
  if (data[at] == kStreamIntroducer && size - at >= kStreamHeaderSize) {
    std::size_t length = data[at + 2] | std::size_t(data[at + 3]) << 8;
    return std::min(size, at + kStreamHeaderSize + length);
  }
  const void* next = std::memchr(data + at + 1, kStreamIntroducer, size - at - 1);
  return next ? std::size_t(static_cast<const std::uint8_t*>(next) - data) : size;
}

desk::Config MakeConfig(bool picture) {
  static const std::string keysPath = [] {
    std::string path = fuzz::HostPath("keys");
    fuzz::WriteFile(path, reinterpret_cast<const std::uint8_t*>(kKeys), sizeof kKeys - 1);
    return path;
  }();
  desk::Config c;
  c.keysPath = keysPath;
  if (picture) c.svgPath = fuzz::HostPath("screen.svg");
  c.launch = desk::LaunchMode::kNone;
  return c;
}

// The screen is composed only for a file that takes it; the picture of it costs more than the
// rest of a run, so one input length in eight has it, at every read.
const desk::Config& SessionConfig(bool picture) {
  static const desk::Config configs[2] = {MakeConfig(false), MakeConfig(true)};
  return configs[picture];
}

}  // namespace

// The bytes are the window's rows and columns, then the streams and texts written to it; a
// write's length is a signed 16-bit number, so longer input is not taken.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2 || size > 0x7FFF) return 0;
  Session session(SessionConfig(size % 8 == 0));
  std::uint32_t window = session.newWindow(data[0], data[1]);
  for (std::size_t at = 2, end; at < size; at = end) {
    end = NextWrite(data, size, at);
    session.writeBytes(window, data + at, end - at);
  }
  std::uint32_t keyboard = session.newKeyboard();
  session.message(MessageBx(kMessageOpen, kSelectorHandle), keyboard, {window});
  session.message(MessageBx(kMessageAddTo, kSelectorHandle), keyboard,
                  {0x05});  // field mode, insert mode
  session.message(MessageBx(kMessageRead, kSelectorHandle), keyboard);
  return 0;
}
