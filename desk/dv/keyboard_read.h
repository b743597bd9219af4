// A keyboard read: keystroke mode or field mode, by the keyboard's flags and its window's fields.
#ifndef SKIPJACK_DESK_DV_KEYBOARD_READ_H
#define SKIPJACK_DESK_DV_KEYBOARD_READ_H

#include <cstdint>
#include <functional>
#include <vector>

#include "desk/core/key_script.h"
#include "desk/window/window.h"
#include "formats/dv_api.h"

namespace desk {

// A read's data, and what STATUS gives afterwards (dv_api's kStatus... in field mode).
struct ReadResult {
  std::vector<std::uint8_t> bytes;
  std::uint8_t status = dv_api::kStatusEnter;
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
