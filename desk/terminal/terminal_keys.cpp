// Curses key codes and mouse events as the desk's key events.
#include "desk/terminal/terminal_keys.h"

#define NCURSES_NOMACROS
#include <curses.h>

#include "desk/window/window.h"

namespace desk {

namespace {

// Decodes one curses input into a desk key event, or nothing, choosing by the input's kind.
// Characters are first looked up in the named keys' character columns (kNamedKeys), and only then
// taken as printable ASCII. Curses key codes are looked up in a table expanded from the same
// DESK_NAMED_KEYS list. Mouse reports become clicks. Named gives the event with only its key set,
// which each decoder starts from.
KeyEvent Named(Key key) {
  KeyEvent event;
  event.key = key;
  return event;
}

// The curses codes of the named keys' rows.
struct CursesKey {
  Key key;
  int codes[2];  // 0: none
};

// Each named key's two curses codes, taken from its row of DESK_NAMED_KEYS, so a key's codes are
// listed in one place only.
const CursesKey kCursesKeys[] = {
#define DESK_CURSES_KEY(key, name, character, scanCode, first, second, firstCode, secondCode) \
  {Key::key, {firstCode, secondCode}},
    DESK_NAMED_KEYS(DESK_CURSES_KEY)
#undef DESK_CURSES_KEY
};

std::optional<KeyEvent> Character(std::uint32_t code) {
  for (const NamedKey& row : kNamedKeys) {
    // The zero test keeps a code of 0 from matching a row whose unused character column holds 0.
    if (code != 0 && (row.characters[0] == code || row.characters[1] == code)) {
      return Named(row.key);
    }
  }
  // Characters claimed by a named-key row were taken above; of the rest, only 20h to 7Eh are
  // themselves, so 41h gives kChar 'A' and any other value gives nothing.
  if (code < 0x20 || code > 0x7E) return std::nullopt;
  KeyEvent event = Named(Key::kChar);
  event.ch = char(code);
  return event;
}

std::optional<KeyEvent> FunctionKey(std::uint32_t code) {
  for (const CursesKey& row : kCursesKeys) {
    if (code != 0 && (std::uint32_t(row.codes[0]) == code || std::uint32_t(row.codes[1]) == code)) {
      return Named(row.key);
    }
  }
  return std::nullopt;
}

std::optional<KeyEvent> Mouse(const TerminalInput& input) {
  // Both the press and the click bit count for each button.
  bool left = (input.buttons & (BUTTON1_PRESSED | BUTTON1_CLICKED)) != 0;
  bool right = (input.buttons & (BUTTON3_PRESSED | BUTTON3_CLICKED)) != 0;
  if (!left && !right) return std::nullopt;
  // The row and column are already relative to the centred screen, so a click in the border around
  // it lies outside 0 to 79 and 0 to 24 and gives nothing.
  if (input.row < 0 || input.row >= kScreenRows || input.column < 0 ||
      input.column >= kScreenColumns) {
    return std::nullopt;
  }
  KeyEvent event;
  event.kind = KeyEvent::Kind::kClick;
  event.row = input.row;
  event.column = input.column;
  event.button = left ? MouseButton::kLeft : MouseButton::kRight;
  return event;
}

}  // namespace

std::optional<KeyEvent> DecodeInput(const TerminalInput& input) {
  switch (input.kind) {
    case TerminalInput::Kind::kCharacter:
      return Character(input.code);
    case TerminalInput::Kind::kFunctionKey:
      return FunctionKey(input.code);
    case TerminalInput::Kind::kMouse:
      return Mouse(input);
  }
  return std::nullopt;
}

}  // namespace desk
