// Terminal input: characters, curses key codes and mouse events as the desk's key events.
#include <gtest/gtest.h>

#define NCURSES_NOMACROS
#include <curses.h>

#include <string>

#include "desk/terminal/terminal_keys.h"

namespace desk {
namespace {

using Kind = TerminalInput::Kind;

// An event as its key script line says it, or "" for none.
std::string Described(const std::optional<KeyEvent>& event) {
  // An empty string stands for no event, matching the cases that expect nothing.
  if (!event) return "";
  if (event->kind == KeyEvent::Kind::kClick) {
    return std::string(event->button == MouseButton::kLeft ? "click left " : "click right ") +
           std::to_string(event->row) + " " + std::to_string(event->column);
  }
  // This list is indexed by int(event->key), so it must follow the order of Key's enumerators.
  // kChar is turned into text before the lookup.
  const char* names[] = {"",      "Enter", "Esc", "Up",  "Down",      "Left",
                         "Right", "Home",  "End", "Tab", "Backspace", "Del"};
  if (event->key == Key::kChar) return std::string("char ") + event->ch;
  return std::string("key ") + names[int(event->key)];
}

TEST(TerminalKeys, CharactersAndKeyCodesBecomeTheDesksKeys) {
  struct Case {
    Kind kind;
    std::uint32_t code;
    const char* event;
  };
  // Printable ASCII from space to ~ becomes a character. CR and LF both give Enter, 7Fh and 08h
  // both give Backspace, and other control codes and anything above 7Fh give no event. Among
  // curses keys, KEY_FIND also gives Home and KEY_SELECT gives End, while keys the desk has no
  // name for give none.
  const Case cases[] = {
      {Kind::kCharacter, 'a', "char a"},
      {Kind::kCharacter, 'Z', "char Z"},
      {Kind::kCharacter, ' ', "char  "},
      {Kind::kCharacter, '~', "char ~"},
      {Kind::kCharacter, '\r', "key Enter"},
      {Kind::kCharacter, '\n', "key Enter"},
      {Kind::kCharacter, 0x1B, "key Esc"},
      {Kind::kCharacter, '\t', "key Tab"},
      {Kind::kCharacter, 0x7F, "key Backspace"},
      {Kind::kCharacter, 0x08, "key Backspace"},
      {Kind::kCharacter, 0x01, ""},    // a control character
      {Kind::kCharacter, 0xE9, ""},    // beyond ASCII
      {Kind::kCharacter, 0x2500, ""},  // beyond ASCII
      {Kind::kFunctionKey, KEY_UP, "key Up"},
      {Kind::kFunctionKey, KEY_DOWN, "key Down"},
      {Kind::kFunctionKey, KEY_LEFT, "key Left"},
      {Kind::kFunctionKey, KEY_RIGHT, "key Right"},
      {Kind::kFunctionKey, KEY_HOME, "key Home"},
      {Kind::kFunctionKey, KEY_FIND, "key Home"},
      {Kind::kFunctionKey, KEY_END, "key End"},
      {Kind::kFunctionKey, KEY_SELECT, "key End"},
      {Kind::kFunctionKey, KEY_DC, "key Del"},
      {Kind::kFunctionKey, KEY_BACKSPACE, "key Backspace"},
      {Kind::kFunctionKey, KEY_ENTER, "key Enter"},
      {Kind::kFunctionKey, KEY_F(1), ""},
      {Kind::kFunctionKey, KEY_NPAGE, ""},
      {Kind::kFunctionKey, KEY_RESIZE, ""},
      {Kind::kFunctionKey, KEY_MOUSE, ""},  // a mouse event curses could not read
  };
  for (const Case& c : cases) {
    TerminalInput input;
    input.kind = c.kind;
    input.code = c.code;
    // Each case builds a fresh TerminalInput, so the mouse fields stay at their defaults for key
    // input.
    EXPECT_EQ(Described(DecodeInput(input)), c.event) << int(c.kind) << " " << c.code;
  }
}

TEST(TerminalKeys, APressOfTheFirstOrThirdButtonOnTheScreenIsAClickAtItsCell) {
  struct Case {
    mmask_t buttons;
    int row, column;
    const char* event;
  };
  // A press or click of button 1 gives a left click, and of button 3 a right click. Releases and
  // button 2 give nothing, and so does any cell outside rows 0 to 24 and columns 0 to 79.
  const Case cases[] = {
      {BUTTON1_PRESSED, 3, 60, "click left 3 60"},
      {BUTTON1_CLICKED, 3, 60, "click left 3 60"},
      {BUTTON1_PRESSED, 0, 0, "click left 0 0"},
      {BUTTON1_PRESSED, 24, 79, "click left 24 79"},
      {BUTTON3_PRESSED, 3, 60, "click right 3 60"},
      {BUTTON3_CLICKED, 24, 79, "click right 24 79"},
      {BUTTON1_RELEASED, 3, 60, ""},
      {BUTTON3_RELEASED, 3, 60, ""},
      {BUTTON2_PRESSED, 3, 60, ""},
      {BUTTON1_PRESSED, -1, 5, ""},  // off the screen: the terminal is larger
      {BUTTON1_PRESSED, 25, 5, ""},
      {BUTTON3_PRESSED, 5, -1, ""},
      {BUTTON1_PRESSED, 5, 80, ""},
  };
  for (const Case& c : cases) {
    TerminalInput input;
    input.kind = Kind::kMouse;
    // A mouse input has kind kMouse; the same KEY_MOUSE code under kFunctionKey gives no event, as
    // the key test shows.
    input.code = KEY_MOUSE;
    input.buttons = c.buttons;
    input.row = c.row;
    input.column = c.column;
    EXPECT_EQ(Described(DecodeInput(input)), c.event) << c.row << " " << c.column;
  }
}

}  // namespace
}  // namespace desk
