// Scan codes of the US PC keyboard.
#include "desk/core/bios_keys.h"

#include <cstring>

namespace desk {

namespace {

// Runs of keys with consecutive scan codes, each plain and shifted.
struct KeyRun {
  const char* plain;
  const char* shifted;
  std::uint8_t firstScanCode;
};

const KeyRun kRuns[] = {
    {"1234567890-=", "!@#$%^&*()_+", 0x02},  {"qwertyuiop[]", "QWERTYUIOP{}", 0x10},
    {"asdfghjkl;'`", "ASDFGHJKL:\"~", 0x1E}, {"\\", "|", 0x2B},
    {"zxcvbnm,./", "ZXCVBNM<>?", 0x2C},      {" ", " ", 0x39},
};

std::uint8_t CharacterScanCode(char c) {
  for (const KeyRun& run : kRuns) {
    for (const char* keys : {run.plain, run.shifted}) {
      if (const char* at = std::strchr(keys, c); at && c != 0) {
        return std::uint8_t(run.firstScanCode + (at - keys));
      }
    }
  }
  return 0;
}

}  // namespace

BiosKey BiosKeyOf(const KeyEvent& event) {
  if (event.key == Key::kChar) return {std::uint8_t(event.ch), CharacterScanCode(event.ch)};
  const NamedKey* row = NamedKeyOf(event.key);
  return row ? BiosKey{row->character, row->scanCode} : BiosKey{};
}

}  // namespace desk
