// A keyboard read: what a read returns, from the key source, in the window the keyboard reads in.
#ifndef SKIPJACK_DESK_KEYBOARD_READ_H
#define SKIPJACK_DESK_KEYBOARD_READ_H

#include <cstdint>
#include <functional>
#include <vector>

#include "desk/key_script.h"
#include "desk/window.h"

namespace desk {

constexpr std::uint8_t kStatusAccepted = 0x00;
constexpr std::uint8_t kStatusCancelled = 0x1B;

struct ReadResult {
  std::vector<std::uint8_t> bytes;
  std::uint8_t status = kStatusAccepted;
};

enum class ReadMode { kMenu, kInput, kPlain };

// Menu mode when the window has a select field, else input mode when it has an input field,
// else plain; plain too for a keyboard without a window.
ReadMode ModeOf(const Window* window);

// The bytes a key gives a plain read: its character (Enter 0Dh, Esc 1Bh, Tab 09h, Backspace
// 08h), or 00h and the PC scan code for keys without one (Up 48h, Down 50h, Left 4Bh, Right 4Dh,
// Home 47h, End 4Fh, Del 53h).
std::vector<std::uint8_t> PlainKeyBytes(const KeyEvent& event);

// Serves one read. `waiting` is called once, when the window is ready for input and before the
// first event is taken. A `read` event answers with its bytes and status 00h in every mode. A
// click on a select field of a menu selects it; other clicks are passed over.
// A used-up key source, and Esc in a menu or an input field, give an empty read with status
// 1Bh; every other read has status 00h.
ReadResult ReadKeyboard(Window* window, KeySource& keys, const std::function<void()>& waiting);

}  // namespace desk

#endif
