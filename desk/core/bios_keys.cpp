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
  switch (event.key) {
    case Key::kChar:
      return {std::uint8_t(event.ch), CharacterScanCode(event.ch)};
    case Key::kEnter:
      return {0x0D, 0x1C};
    case Key::kEsc:
      return {0x1B, 0x01};
    case Key::kTab:
      return {0x09, 0x0F};
    case Key::kBackspace:
      return {0x08, 0x0E};
    case Key::kUp:
      return {0x00, 0x48};
    case Key::kDown:
      return {0x00, 0x50};
    case Key::kLeft:
      return {0x00, 0x4B};
    case Key::kRight:
      return {0x00, 0x4D};
    case Key::kHome:
      return {0x00, 0x47};
    case Key::kEnd:
      return {0x00, 0x4F};
    case Key::kDel:
      return {0x00, 0x53};
  }
  return {};
}

}  // namespace desk
