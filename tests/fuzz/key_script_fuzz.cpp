// Fuzz target: the key script parser over arbitrary text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "desk/core/key_script.h"
#include "fuzz_desk.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string text(reinterpret_cast<const char*>(data), size);
  std::vector<desk::KeyEvent> events(1);
  std::string error;
  if (desk::ParseKeyScript(text, events, error)) {
    // Every event came from a line of its own text: never more events than bytes.
    if (events.size() > size) fuzz::Fail("more key events than bytes");
    return 0;
  }
  // A fault names its line and leaves the events as they were.
  if (error.rfind("line ", 0) != 0) fuzz::Fail("a fault without its line: " + error);
  if (events.size() != 1) fuzz::Fail("a fault changed the events");
  return 0;
}
