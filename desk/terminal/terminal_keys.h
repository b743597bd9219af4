// Decoding what the terminal delivers (characters, curses key codes, mouse events) into key events.
#ifndef SKIPJACK_DESK_TERMINAL_TERMINAL_KEYS_H
#define SKIPJACK_DESK_TERMINAL_TERMINAL_KEYS_H

#include <cstdint>
#include <optional>

#include "desk/core/key_script.h"

namespace desk {

// One input as curses reads it.
struct TerminalInput {
  enum class Kind { kCharacter, kFunctionKey, kMouse };
  Kind kind = Kind::kCharacter;
  std::uint32_t code = 0;     // kCharacter: the character (Unicode); kFunctionKey: the KEY_ code
  std::uint64_t buttons = 0;  // kMouse: the curses button state
  int row = 0, column = 0;    // kMouse: the cell on the desk's 80x25 screen (may lie off it)
};

// The key event of an input, or nothing for input the desk has no use for. Printable ASCII
// characters are themselves; CR, LF and the keypad's Enter are Enter; ESC, Tab, Backspace (08h,
// 7Fh or the Backspace key), Del, the arrows, Home and End (also as Find and Select, their names
// on some keyboards) are those keys. A press or click of the first (left) or third (right) mouse
// button on the screen is a click of that button at its cell.
std::optional<KeyEvent> DecodeInput(const TerminalInput& input);

}  // namespace desk

#endif
