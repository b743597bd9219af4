// Fuzz target: a field table the desk works on in place, in the program's memory, while the
// program changes bytes of it between reads, sends the commands that work on it and the user
// presses keys and buttons.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "desk/core/keys.h"
#include "desk_session.h"
#include "formats/dv_api.h"
#include "fuzz_desk.h"

namespace {

using namespace dv_api;

constexpr std::uint32_t kTable = 0x10000000;    // 1000:0000, the stream that defines the table
constexpr std::uint32_t kCommand = 0x30000000;  // 3000:0000, the streams of single commands
constexpr std::size_t kMaxStream = 1024;
constexpr std::size_t kGuard = 16;
constexpr std::uint8_t kGuardByte = 0xA5;
// A run takes at most this many steps: a read costs as much as a whole run of another target, and
// more steps than a menu's session has find nothing new but slow every run down.
constexpr int kMaxSteps = 32;

// The input taken byte by byte; past its end every byte is 0.
struct Bytes {
  const std::uint8_t* data;
  std::size_t size;
  std::size_t at = 0;
  bool done() const { return at >= size; }
  std::uint8_t next() { return at < size ? data[at++] : 0; }
};

// A step of the run, taken from the input after the table's stream.
enum Step { kPoke, kRead, kCommandStep, kEvent, kStatus, kStepCount };

// One key script line from the input: a named key, a character, a button pressed on a cell, or
// the bytes of the next read.
std::string EventLine(Bytes& in) {
  std::uint8_t kind = in.next();
  char line[64];
  switch (kind % 5) {
    case 0: {
      const auto& key = desk::kNamedKeys[in.next() % std::size(desk::kNamedKeys)];
      return std::string("key ") + key.name + "\n";
    }
    case 1:
      return std::string("text ") + char(0x21 + in.next() % 94) + "\n";
    case 2:
    case 3: {
      int row = in.next() % 25, column = in.next() % 80;
      std::snprintf(line, sizeof line, "click %s %d %d\n", kind % 5 == 2 ? "left" : "right", row,
                    column);
      return line;
    }
    default: {
      std::string text = "read";
      for (int n = 1 + in.next() % 3; n > 0; --n) {
        std::snprintf(line, sizeof line, " %02X", in.next());
        text += line;
      }
      return text + "\n";
    }
  }
}

// The key script is read when the desk is made, so its events are gathered from the whole
// input first, in their order.
std::string KeyScript(Bytes in) {
  std::string script;
  for (int steps = 0; !in.done() && steps < kMaxSteps; ++steps) {
    std::uint8_t step = in.next();
    switch (step % kStepCount) {
      case kPoke:
        in.next(), in.next();
        break;
      case kCommandStep:
        in.next(), in.next();
        break;
      case kEvent:
        script += EventLine(in);
        break;
      default:
        break;
    }
  }
  return script;
}

const std::string& KeysPath() {
  static const std::string path = fuzz::HostPath("keys");
  return path;
}

// A read or a status query works on the table in place and may write back only what the desk
// keeps in it: the header's current input and select field (two bytes side by side) and the
// selected and modified bits of each entry's type byte. Nothing past the stream changes.
void CheckWriteBack(const std::vector<std::uint8_t>& before, const std::vector<std::uint8_t>& after,
                    const char* what) {
  std::size_t firstWhole = after.size();
  for (std::size_t i = 0; i < after.size(); ++i) {
    std::uint8_t changed = before[i] ^ after[i];
    if (i >= after.size() - kGuard && changed) fuzz::Fail(std::string(what) + " wrote past it");
    if ((changed & ~0x03) == 0) continue;
    if (firstWhole == after.size()) firstWhole = i;
    if (i > firstWhole + 1)
      fuzz::Fail(std::string(what) + " changed more than the table's own bytes, at " +
                 std::to_string(firstWhole) + " and " + std::to_string(i));
  }
}

struct Run {
  fuzz::DeskSession session;
  std::uint32_t window = 0, keyboard = 0;
  std::size_t length = 0;  // of the table's stream

  explicit Run(const desk::Config& config) : session(config) {}

  std::vector<std::uint8_t> tableBytes() const {
    return session.memory.get(kTable, length + kGuard);
  }

  // A read in field mode (or keystroke mode, by the step's bit 5): its answer must lie in memory
  // the program can read.
  void read(std::uint8_t step) {
    session.message(MessageBx(kMessageAddTo, kSelectorHandle), keyboard,
                    {std::uint32_t(step & 0x20 ? 0x04 : 0x05)});
    std::vector<std::uint32_t> left =
        session.message(MessageBx(kMessageRead, kSelectorHandle), keyboard);
    if (left.size() < 2) fuzz::Fail("a read answered no address and length");
    std::uint32_t address = left[left.size() - 2], count = left.back();
    if ((address & 0xFFFF) + count > 0x10000) fuzz::Fail("a read's answer runs past its segment");
    session.memory.get(address, count);
  }

  // One command of the table's: the current field (F4h and a number), clear the selected bits
  // (FEh) or the modified ones (FDh).
  void command(std::uint8_t which, std::uint8_t number) {
    std::vector<std::uint8_t> stream = {kStreamIntroducer, kKindWindow, 0, 0};
    switch (which % 3) {
      case 0:
        stream.push_back(kCurrentField);
        stream.push_back(number);
        break;
      case 1:
        stream.push_back(kClearSelected);
        break;
      default:
        stream.push_back(kClearModified);
        break;
    }
    stream[2] = std::uint8_t(stream.size() - kStreamHeaderSize);
    session.memory.put(kCommand, stream);
    session.write(window, kCommand, stream.size());
  }
};

}  // namespace

// The bytes are: the window's rows and columns; a length word (low byte first, modulo 1024) and
// the stream that defines the table, written at 1000:0000; then steps, each a byte (modulo 5)
// and what it takes: 0 poke OFFSET VALUE (a byte of the stream changed by the program, offset
// modulo the stream's length), 1 a read, 2 command WHICH NUMBER, 3 an event of the key script
// (EventLine), 4 a status query. Steps after the 32nd are not taken.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Bytes in{data, size};
  std::uint8_t rows = in.next(), columns = in.next();
  std::size_t length = (in.next() | std::size_t(in.next()) << 8) % kMaxStream;
  length = std::min(length, size - std::min(size, in.at));
  const std::uint8_t* stream = data + in.at;
  in.at += length;

  std::string script = KeyScript(in);
  fuzz::WriteFile(KeysPath(), reinterpret_cast<const std::uint8_t*>(script.data()), script.size());
  desk::Config config;
  config.keysPath = KeysPath();
  config.launch = desk::LaunchMode::kNone;
  Run run(config);
  run.length = length;
  run.window = run.session.newWindow(rows, columns);
  run.keyboard = run.session.newKeyboard();
  run.session.message(MessageBx(kMessageOpen, kSelectorHandle), run.keyboard, {run.window});

  std::vector<std::uint8_t> written(stream, stream + length);
  written.resize(length + kGuard, kGuardByte);
  run.session.memory.put(kTable, written);
  run.session.write(run.window, kTable, length);

  for (int steps = 0; !in.done() && steps < kMaxSteps; ++steps) {
    std::uint8_t step = in.next();
    switch (step % kStepCount) {
      case kPoke: {
        std::uint8_t offset = in.next(), value = in.next();
        if (length) run.session.memory.put(kTable + offset % length, std::vector{value});
        break;
      }
      case kRead: {
        std::vector<std::uint8_t> before = run.tableBytes();
        run.read(step);
        CheckWriteBack(before, run.tableBytes(), "a read");
        break;
      }
      case kCommandStep: {
        std::uint8_t which = in.next(), number = in.next();
        std::vector<std::uint8_t> before = run.tableBytes();
        run.command(which, number);
        CheckWriteBack(before, run.tableBytes(), "a command");
        break;
      }
      case kEvent:
        EventLine(in);
        break;
      default: {
        std::vector<std::uint8_t> before = run.tableBytes();
        run.session.message(MessageBx(kMessageStatus, kSelectorHandle), run.keyboard);
        CheckWriteBack(before, run.tableBytes(), "a status query");
        break;
      }
    }
  }
  return 0;
}
