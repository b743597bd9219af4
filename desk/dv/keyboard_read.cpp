// Keyboard reads: keystroke mode here, field mode in the field reader.
#include "desk/dv/keyboard_read.h"

#include "desk/core/bios_keys.h"
#include "desk/dv/field_read.h"

namespace desk {

// Field mode needs both flag bit 0 and a window with at least one field entry, so a null window or
// an empty table gives a keystroke read.
bool ReadsFields(const Window* window, std::uint16_t flags) {
  return (flags & dv_api::kKeyboardFieldMode) && window && !window->fields.entries.empty();
}

ReadResult ReadKeystroke(KeySource& keys, const std::function<void()>& waiting) {
  waiting();
  // Clicks carry no key, so they are skipped until a key, a read event or the end of the source.
  std::optional<KeyEvent> event = keys.next();
  while (event && event->kind == KeyEvent::Kind::kClick) event = keys.next();
  if (event && event->kind == KeyEvent::Kind::kRead) return {event->bytes, dv_api::kStatusEnter};
  // When the source is used up, this Esc event stands in for the missing key, so the answer is
  // Esc's character and scan code.
  KeyEvent key;
  key.key = Key::kEsc;
  BiosKey bios = BiosKeyOf(event ? *event : key);
  return {{bios.character}, bios.scanCode};
}

ReadResult ReadKeyboard(Window* window, std::uint16_t flags, KeySource& keys,
                        const std::function<void()>& waiting) {
  // ReadsFields has already rejected a null window here, so dereferencing it for ReadFields below
  // is sound.
  if (!ReadsFields(window, flags)) return ReadKeystroke(keys, waiting);
  return ReadFields(*window, (flags & dv_api::kKeyboardInsert) != 0, keys, waiting);
}

}  // namespace desk
