// The PC BIOS's view of a key: its character and its scan code (US keyboard).
#ifndef SKIPJACK_DESK_CORE_BIOS_KEYS_H
#define SKIPJACK_DESK_CORE_BIOS_KEYS_H

#include <cstdint>

#include "desk/core/key_script.h"

namespace desk {

struct BiosKey {
  std::uint8_t character = 0;  // 00h for an extended key
  std::uint8_t scanCode = 0;
};

// A printable character gives itself and its key's scan code; a named key its row's character and
// scan code (keys.h): Enter, Esc, Tab and Backspace give their character, the others are
// extended keys, character 00h.
BiosKey BiosKeyOf(const KeyEvent& event);

}  // namespace desk

#endif
