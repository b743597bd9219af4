// A keyboard read: keystroke mode or field mode, by the keyboard's flags and its window's fields.
#ifndef SKIPJACK_DESK_DV_KEYBOARD_READ_H
#define SKIPJACK_DESK_DV_KEYBOARD_READ_H

#include <cstdint>
#include <functional>
#include <vector>

#include "desk/core/key_script.h"
#include "desk/window/window.h"

namespace desk {

// Keyboard flag bits.
constexpr std::uint16_t kFieldModeFlag = 0x0001;  // clear: keystroke mode
constexpr std::uint16_t kInsertModeFlag = 0x0004;

// What STATUS gives after a field-mode read: why input ended.
constexpr std::uint8_t kStatusEnter = 0x00;
constexpr std::uint8_t kStatusLeftOrChoice = 0x01;  // the left button, or a choice by keys
constexpr std::uint8_t kStatusRightButton = 0x02;
constexpr std::uint8_t kStatusEsc = 0x1B;

struct ReadResult {
  std::vector<std::uint8_t> bytes;
  std::uint8_t status = kStatusEnter;
};

// True when a keyboard with flags reads in field mode in window: flag bit 0 set, and the window
// has fields. Otherwise the read is a keystroke read (a keyboard in no window included).
bool ReadsFields(const Window* window, std::uint16_t flags);

// A keystroke read: the next key's BIOS character, one byte (00h for an extended key), and its
// scan code as the status. Clicks are passed over; a used-up key source reads as Esc.
ReadResult ReadKeystroke(KeySource& keys, const std::function<void()>& waiting);

// Serves one read, in field mode (see field_read.h) or keystroke mode. `waiting` is called once,
// when the window is ready for input and before the first event is taken. A `read` event
// answers with its bytes and status 00h in either mode.
ReadResult ReadKeyboard(Window* window, std::uint16_t flags, KeySource& keys,
                        const std::function<void()>& waiting);

}  // namespace desk

#endif
