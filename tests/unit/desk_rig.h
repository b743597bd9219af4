// Driving the desk in tests as the program drives it: a whole desk on the fake memory with its
// files in temporary ones, messages, window streams, key scripts.
#ifndef SKIPJACK_TESTS_UNIT_DESK_RIG_H
#define SKIPJACK_TESTS_UNIT_DESK_RIG_H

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
#include "fake_memory.h"
#include "formats/dv_api.h"
#include "machine/host/message_stack.h"

namespace desk_test {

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
    MessageStack stack;
    stack.values = parameters;
    if (handle != 0) stack.values.push_back(handle);
    Registers regs{};
    regs.AH = dv_api::kMessageCall;
    regs.BX = dv_api::MessageBx(number, selector);
    desk->serve(dv_api::kInterrupt, regs, stack, memory);
    return stack.values;
  }

  // Writes bytes at 1000:0100 and sends them to handle with WRITE.
  std::vector<std::uint32_t> write(std::uint32_t handle, const std::vector<std::uint8_t>& bytes) {
    memory.put(kData, bytes);
    return message(dv_api::kMessageWrite, dv_api::kSelectorHandle, handle,
                   {kData, std::uint32_t(bytes.size())});
  }

  Registers call(std::uint8_t vector, Registers regs) {
    MessageStack stack;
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
  fakes::FlatMemory memory;
  std::unique_ptr<desk::Desk> desk;
};

// A stream of kind with the command bytes and a length word that counts them.
inline std::vector<std::uint8_t> Stream(std::uint8_t kind,
                                        const std::vector<std::uint8_t>& commands) {
  std::vector<std::uint8_t> stream(4 + commands.size());
  stream[0] = dv_api::kStreamIntroducer;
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
