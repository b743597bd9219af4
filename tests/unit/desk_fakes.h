// Fakes for driving the desk in tests: guest memory, a stack, temporary files, a whole desk,
// window streams.
#ifndef SKIPJACK_TESTS_UNIT_DESK_FAKES_H
#define SKIPJACK_TESTS_UNIT_DESK_FAKES_H

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "desk/core/config.h"
#include "desk/core/key_script.h"
#include "desk/desk.h"
#include "desk_fake_stack.h"

namespace desk_test {

// One megabyte addressed as segment * 16 + offset; the desk's area is D000:0000.
class FakeMemory : public desk::Memory {
 public:
  FakeMemory() : bytes_(0x110000, 0) {}
  void read(std::uint32_t far, void* destination, std::size_t count) const override {
    if (count) std::memcpy(destination, &bytes_[Linear(far)], count);
  }
  void write(std::uint32_t far, const void* source, std::size_t count) override {
    if (count) std::memcpy(&bytes_[Linear(far)], source, count);
  }
  std::uint32_t deskArea() const override { return 0xD0000000; }

  void put(std::uint32_t far, const std::vector<std::uint8_t>& data) {
    write(far, data.data(), data.size());
  }
  void put(std::uint32_t far, const std::string& text) { write(far, text.data(), text.size()); }
  std::vector<std::uint8_t> get(std::uint32_t far, std::size_t count) const {
    std::vector<std::uint8_t> data(count);
    read(far, data.data(), count);
    return data;
  }

 private:
  static std::size_t Linear(std::uint32_t far) { return (far >> 16) * 16 + (far & 0xFFFF); }
  std::vector<std::uint8_t> bytes_;
};

// A file under the test's temporary folder, removed with the object.
class TempFile {
 public:
  explicit TempFile(const std::string& contents = "") {
    char name[] = "/tmp/desk_test_XXXXXX";
    int fd = mkstemp(name);
    if (fd >= 0) close(fd);
    path = name;
    std::ofstream(path, std::ios::binary) << contents;
  }
  ~TempFile() { std::remove(path.c_str()); }
  std::string text() const {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream out;
    out << file.rdbuf();
    return out.str();
  }
  std::string path;
};

inline std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A desk with a key script, its trace and screen dumps in temporary files, launching nothing.
struct DeskRig {
  explicit DeskRig(const std::string& keys = "",
                   const std::function<void(desk::Config&)>& adjust = {})
      : script(keys) {
    config.keysPath = script.path;
    config.tracePath = trace.path;
    config.screenPath = screens.path;
    config.launch = desk::LaunchMode::kNone;
    if (adjust) adjust(config);
    desk = std::make_unique<desk::Desk>(config);
  }

  // Sends a message as the program's message call does: the parameters, slot 1 deepest, then
  // the handle unless it is 0. Returns what the desk left on the stack, the first result first.
  std::vector<std::uint32_t> message(std::uint8_t number, std::uint8_t selector,
                                     std::uint32_t handle,
                                     const std::vector<std::uint32_t>& parameters = {}) {
    FakeStack stack;
    stack.values = parameters;
    if (handle != 0) stack.values.push_back(handle);
    desk::Registers regs{};
    regs.ax = 0x1200;
    regs.bx = std::uint16_t(number << 8 | selector);
    desk->serve(0x15, regs, stack, memory);
    return stack.values;
  }

  // Writes bytes at 1000:0100 and sends them to handle with message 05h.
  std::vector<std::uint32_t> write(std::uint32_t handle, const std::vector<std::uint8_t>& bytes) {
    memory.put(kData, bytes);
    return message(0x05, 0x00, handle, {kData, std::uint32_t(bytes.size())});
  }

  desk::Registers call(std::uint8_t vector, desk::Registers regs) {
    FakeStack stack;
    desk->serve(vector, regs, stack, memory);
    return regs;
  }

  std::vector<std::string> traceLines() const { return Lines(trace.text()); }
  std::string lastTrace() const {
    std::vector<std::string> lines = traceLines();
    return lines.empty() ? "" : lines.back();
  }
  // The screen dumps so far, each its 25 lines.
  std::vector<std::vector<std::string>> dumps() const {
    std::vector<std::vector<std::string>> all;
    for (const std::string& line : Lines(screens.text())) {
      if (line.rfind("--- screen ", 0) == 0) {
        all.emplace_back();
      } else if (!all.empty()) {
        all.back().push_back(line);
      }
    }
    return all;
  }

  static constexpr std::uint32_t kData = 0x10000100;
  TempFile script, trace, screens;
  desk::Config config;
  FakeMemory memory;
  std::unique_ptr<desk::Desk> desk;
};

// A stream of kind with the command bytes and a length word that counts them.
inline std::vector<std::uint8_t> Stream(std::uint8_t kind,
                                        const std::vector<std::uint8_t>& commands) {
  std::vector<std::uint8_t> stream(4 + commands.size());
  stream[0] = 0x1B;
  stream[1] = kind;
  stream[2] = std::uint8_t(commands.size() & 0xFF);
  stream[3] = std::uint8_t(commands.size() >> 8);
  std::copy(commands.begin(), commands.end(), stream.begin() + 4);
  return stream;
}

inline std::vector<desk::KeyEvent> Script(const std::string& text) {
  std::vector<desk::KeyEvent> events;
  std::string error;
  EXPECT_TRUE(desk::ParseKeyScript(text, events, error)) << error;
  return events;
}

}  // namespace desk_test

#endif
