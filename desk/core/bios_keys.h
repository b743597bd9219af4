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

// Printable characters, Enter (0Dh, 1Ch), Esc (1Bh, 01h), Tab (09h, 0Fh) and Backspace (08h,
// 0Eh) give their character; Up 48h, Down 50h, Left 4Bh, Right 4Dh, Home 47h, End 4Fh and Del
// 53h are extended keys, character 00h.
BiosKey BiosKeyOf(const KeyEvent& event);

}  // namespace desk

#endif
