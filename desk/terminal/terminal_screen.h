// The desk's 80x25 screen in a real terminal, through ncursesw: drawing it, and reading input.
#ifndef SKIPJACK_DESK_TERMINAL_TERMINAL_SCREEN_H
#define SKIPJACK_DESK_TERMINAL_TERMINAL_SCREEN_H

#include <termios.h>

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "desk/screen/colour_map.h"
#include "desk/screen/screen.h"
#include "desk/screen/screen_cursor.h"
#include "desk/terminal/terminal_keys.h"

struct screen;  // curses' SCREEN

namespace desk {

// The message shown instead of the screen while the terminal is smaller than 80x25, "SKIPJACK
// needs a terminal of at least 80x25; this one is WxH", its words wrapped at the terminal's width
// (a word wider than the terminal is cut).
std::vector<std::string> TooSmallMessage(int columns, int rows);

// The terminal is taken (alternate screen, keys one by one, no echo, mouse) only when the first
// screen is shown, so what was written to standard output before stays on the terminal's own
// screen. A larger terminal shows the screen in its middle.
class TerminalScreen {
 public:
  TerminalScreen() = default;
  ~TerminalScreen();
  TerminalScreen(const TerminalScreen&) = delete;
  TerminalScreen& operator=(const TerminalScreen&) = delete;

  // Draws the screen and puts the cursor; takes the terminal first when it does not hold it.
  // False when the terminal cannot be used (it could not be set up, or was restored).
  bool show(const Screen& screen, const ScreenCursor& cursor);

  // False once the terminal could not be set up or has been restored.
  bool usable() const;

  // True when the last show found the terminal at least 80x25.
  bool fits() const { return fits_; }

  // The next input that has arrived, when there is one; never waits.
  bool read(TerminalInput& input);

  // Waits until input arrives or a caught signal wakes the desk; false when the terminal is gone.
  bool wait();

  // Rings the terminal's bell, when the desk holds the terminal.
  void bell();

  // Gives the terminal back for a program that runs in the foreground; the next show takes it
  // again and draws everything afresh.
  void release();

  // Leaves the terminal as it was found. Nothing is drawn after it.
  void restore();

 private:
  enum class State { kUnused, kHeld, kReleased, kFailed, kRestored };

  // How cells of one attribute are drawn: curses attributes and colour pair, once made.
  struct Look {
    std::uint32_t attributes = 0;
    short pair = 0;
    bool made = false;
  };

  bool take();
  bool setUp();
  void eraseScreen();
  void drawCells(const Screen& screen);
  const Look& lookOf(std::uint8_t attribute);
  short pairOf(const TextStyle& style);

  State state_ = State::kUnused;
  ::screen* curses_ = nullptr;  // the curses screen, once taken
  ColourDepth depth_ = ColourDepth::kMonochrome;
  std::map<int, short> pairs_;  // foreground * 16 + background to colour pair
  std::array<Look, 256> looks_{};
  Screen drawn_;             // what curses' screen holds, when drawnValid_
  bool drawnValid_ = false;  // false until the first drawing and after a size change
  std::string abortBytes_;   // what leaves the terminal usable if the process aborts
  termios shellModes_{};     // the terminal's modes before the desk took it
  int top_ = 0, left_ = 0;   // where the screen's top-left cell stands on the terminal
  bool fits_ = true;
  bool inputSetUp_ = false;  // keypad and mouse, from the first read on
};

}  // namespace desk

#endif
