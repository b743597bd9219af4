// The keys the desk knows by name, one row each: what the key script, the terminal and the
// keyboard reads know of each.
#ifndef SKIPJACK_DESK_CORE_KEYS_H
#define SKIPJACK_DESK_CORE_KEYS_H

#include <cstdint>

// ROW(key, its name in the key script, the BIOS character and scan code a read returns for it,
//     the two terminal characters that are the key, the two curses key codes that are the key)
// with 0 for a character or a code that is not there. A BIOS character 00h makes an extended
// key. The curses codes are names from <curses.h>: only the terminal's decoder expands them.
// Adding a key is adding its row. Printable characters are keys too (Key::kChar), without rows.
// clang-format off
#define DESK_NAMED_KEYS(ROW)                                                      \
  ROW(kEnter,     "Enter",     0x0D, 0x1C, '\r', '\n', KEY_ENTER,     0)          \
  ROW(kEsc,       "Esc",       0x1B, 0x01, 0x1B, 0,    0,             0)          \
  ROW(kUp,        "Up",        0x00, 0x48, 0,    0,    KEY_UP,        0)          \
  ROW(kDown,      "Down",      0x00, 0x50, 0,    0,    KEY_DOWN,      0)          \
  ROW(kLeft,      "Left",      0x00, 0x4B, 0,    0,    KEY_LEFT,      0)          \
  ROW(kRight,     "Right",     0x00, 0x4D, 0,    0,    KEY_RIGHT,     0)          \
  ROW(kHome,      "Home",      0x00, 0x47, 0,    0,    KEY_HOME,      KEY_FIND)   \
  ROW(kEnd,       "End",       0x00, 0x4F, 0,    0,    KEY_END,       KEY_SELECT) \
  ROW(kTab,       "Tab",       0x09, 0x0F, '\t', 0,    0,             0)          \
  ROW(kBackspace, "Backspace", 0x08, 0x0E, 0x08, 0x7F, KEY_BACKSPACE, 0)          \
  ROW(kDel,       "Del",       0x00, 0x53, 0,    0,    KEY_DC,        0)
// clang-format on

namespace desk {

enum class Key {
  kChar,  // a printable character, in KeyEvent::ch
#define DESK_KEY_ENUMERATOR(key, ...) key,
  DESK_NAMED_KEYS(DESK_KEY_ENUMERATOR)
#undef DESK_KEY_ENUMERATOR
};

// A named key's row, but for its curses codes.
struct NamedKey {
  Key key;
  const char* name;             // in the key script
  std::uint8_t character;       // what a read returns: the BIOS character
  std::uint8_t scanCode;        // and scan code
  std::uint32_t characters[2];  // the terminal characters that are the key; 0: none
};

inline constexpr NamedKey kNamedKeys[] = {
#define DESK_NAMED_KEY(key, name, character, scanCode, first, second, ...) \
  {Key::key, name, character, scanCode, {first, second}},
    DESK_NAMED_KEYS(DESK_NAMED_KEY)
#undef DESK_NAMED_KEY
};

// The row of a named key; nullptr for Key::kChar.
const NamedKey* NamedKeyOf(Key key);

}  // namespace desk

#endif
