// Curses key codes and mouse events as the desk's key events.
#include "desk/terminal/terminal_keys.h"

#define NCURSES_NOMACROS
#include <curses.h>

#include "desk/window/window.h"

namespace desk {

namespace {

KeyEvent Named(Key key) {
  KeyEvent event;
  event.key = key;
  return event;
}

std::optional<KeyEvent> Character(std::uint32_t code) {
  switch (code) {
    case '\r':
    case '\n':
      return Named(Key::kEnter);
    case 0x1B:
      return Named(Key::kEsc);
    case '\t':
      return Named(Key::kTab);
    case 0x08:
    case 0x7F:
      return Named(Key::kBackspace);
  }
  if (code < 0x20 || code > 0x7E) return std::nullopt;
  KeyEvent event = Named(Key::kChar);
  event.ch = char(code);
  return event;
}

std::optional<KeyEvent> FunctionKey(std::uint32_t code) {
  switch (code) {
    case KEY_UP:
      return Named(Key::kUp);
    case KEY_DOWN:
      return Named(Key::kDown);
    case KEY_LEFT:
      return Named(Key::kLeft);
    case KEY_RIGHT:
      return Named(Key::kRight);
    case KEY_HOME:
    case KEY_FIND:
      return Named(Key::kHome);
    case KEY_END:
    case KEY_SELECT:
      return Named(Key::kEnd);
    case KEY_DC:
      return Named(Key::kDel);
    case KEY_BACKSPACE:
      return Named(Key::kBackspace);
    case KEY_ENTER:
      return Named(Key::kEnter);
  }
  return std::nullopt;
}

std::optional<KeyEvent> Mouse(const TerminalInput& input) {
  bool left = (input.buttons & (BUTTON1_PRESSED | BUTTON1_CLICKED)) != 0;
  bool right = (input.buttons & (BUTTON3_PRESSED | BUTTON3_CLICKED)) != 0;
  if (!left && !right) return std::nullopt;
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
