// Drawing the desk's screen with ncursesw, and reading keys and mouse events from the terminal.
#include "desk/terminal/terminal_screen.h"

#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#define NCURSES_NOMACROS
#include <curses.h>

#include "desk/core/terminal_device.h"
#include "desk/screen/codepage.h"
#include "desk/terminal/signals.h"

namespace desk {

namespace {

constexpr int kEscapeDelayMilliseconds = 25;  // so that Esc never keeps the user waiting

// The desk writes UTF-8 whatever the locale says: a locale of another character set gets the
// C library's UTF-8 one for its character type.
void UseUtf8() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

std::string Capability(const char* name) {
  char* value = tigetstr(name);
  return value && value != reinterpret_cast<char*>(-1) ? value : "";
}

// Mouse reports off (every mode curses may have turned on), then the terminal's own strings for
// normal video, a normal cursor, the keypad's local mode and the end of the alternate screen.
std::string AbortBytes() {
  return "\033[?1000l\033[?1002l\033[?1003l\033[?1006l" + Capability("sgr0") + Capability("cnorm") +
         Capability("rmkx") + Capability("rmcup");
}

ColourDepth TerminalDepth() {
  if (!has_colors() || start_color() != OK) return ColourDepth::kMonochrome;
  if (COLORS >= 16) return ColourDepth::kSixteen;
  return COLORS >= 8 ? ColourDepth::kEight : ColourDepth::kMonochrome;
}

// Brings the terminal's idea of its size up to date (the desk catches SIGWINCH itself); true when
// the size changed.
bool FollowSize() {
  winsize size;
  if (ioctl(DeskTerminal().output, TIOCGWINSZ, &size) != 0 || size.ws_row == 0 ||
      size.ws_col == 0) {
    return false;
  }
  if (size.ws_row == LINES && size.ws_col == COLS) return false;
  resizeterm(size.ws_row, size.ws_col);
  return true;
}

}  // namespace

std::vector<std::string> TooSmallMessage(int columns, int rows) {
  std::string text = "SKIPJACK needs a terminal of at least 80x25; this one is " +
                     std::to_string(columns) + "x" + std::to_string(rows);
  std::vector<std::string> lines{""};
  std::size_t width = std::size_t(std::max(columns, 1)), start = 0;
  while (start < text.size()) {
    std::size_t end = std::min(text.find(' ', start), text.size());
    std::string word = text.substr(start, std::min(end - start, width));
    if (!lines.back().empty() && lines.back().size() + 1 + word.size() > width) lines.push_back("");
    lines.back() += (lines.back().empty() ? "" : " ") + word;
    start = end + 1;
  }
  return lines;
}

TerminalScreen::~TerminalScreen() {
  restore();
  if (curses_) delscreen(curses_);
}

bool TerminalScreen::usable() const {
  return state_ != State::kFailed && state_ != State::kRestored;
}

bool TerminalScreen::show(const Screen& screen, const ScreenCursor& cursor) {
  if (!take()) return false;
  if (FollowSize()) drawnValid_ = false;
  fits_ = LINES >= kScreenRows && COLS >= kScreenColumns;
  if (!fits_) {
    werase(stdscr);
    drawnValid_ = false;
    std::vector<std::string> lines = TooSmallMessage(COLS, LINES);
    for (std::size_t i = 0; i < lines.size(); ++i) mvwaddstr(stdscr, int(i), 0, lines[i].c_str());
    curs_set(0);
    wrefresh(stdscr);
    return true;
  }
  top_ = (LINES - kScreenRows) / 2;
  left_ = (COLS - kScreenColumns) / 2;
  if (!drawnValid_) eraseScreen();
  drawCells(screen);
  curs_set(cursor.visible ? 1 : 0);
  if (cursor.visible) wmove(stdscr, top_ + cursor.row, left_ + cursor.column);
  wrefresh(stdscr);
  return true;
}

bool TerminalScreen::take() {
  switch (state_) {
    case State::kHeld:
      return true;
    case State::kReleased:
      clearok(curscr, TRUE);  // the program that ran may have left anything on the terminal
      state_ = State::kHeld;
      SetAbortRestore(abortBytes_, shellModes_);
      return true;
    case State::kUnused:
      return setUp();
    default:
      return false;
  }
}

bool TerminalScreen::setUp() {
  UseUtf8();
  CatchSignals();  // first, so that curses leaves SIGINT, SIGTERM and SIGWINCH to the desk
  std::fflush(stdout);
  const TerminalDevice& device = DeskTerminal();
  tcgetattr(device.input, &shellModes_);
  curses_ = device.outputFile ? newterm(nullptr, device.outputFile, device.inputFile) : nullptr;
  if (!curses_) {
    const char* term = std::getenv("TERM");
    std::fprintf(stderr, "skipjack: cannot use the terminal of type %s\n", term ? term : "(none)");
    state_ = State::kFailed;
    return false;
  }
  // Until its screen has once been left and taken back, curses writes to the terminal after each
  // cursor move, a write for every line drawn. Left here, before anything is drawn, the screen is
  // taken back by the first refresh, and each refresh is one write.
  endwin();
  set_escdelay(kEscapeDelayMilliseconds);
  cbreak();
  noecho();
  nonl();
  nodelay(stdscr, TRUE);
  typeahead(-1);
  mouseinterval(0);
  depth_ = TerminalDepth();
  abortBytes_ = AbortBytes();
  SetAbortRestore(abortBytes_, shellModes_);
  state_ = State::kHeld;
  return true;
}

// Colour pairs are made as styles first need them, so that even a terminal with few pairs
// shows the colours a menu uses; past the last pair the terminal's default colours stand in.
short TerminalScreen::pairOf(const TextStyle& style) {
  short foreground, background;  // pair 0 stands for the colours curses starts with
  if (pair_content(0, &foreground, &background) == OK && style.foreground == foreground &&
      style.background == background) {
    return 0;
  }
  int key = style.foreground * 16 + style.background;
  auto found = pairs_.find(key);
  if (found != pairs_.end()) return found->second;
  short pair = short(pairs_.size() + 1);
  if (pair >= COLOR_PAIRS) return 0;
  init_pair(pair, short(style.foreground), short(style.background));
  pairs_.emplace(key, pair);
  return pair;
}

// An erased cell is a blank of pair 0, which is what a blank screen cell looks like, so only the
// cells that are not blank are drawn after it.
void TerminalScreen::eraseScreen() {
  werase(stdscr);
  const Look& blank = lookOf(kBlankAttribute);
  drawn_ = Screen{};
  drawnValid_ = blank.attributes == 0 && blank.pair == 0;
}

const TerminalScreen::Look& TerminalScreen::lookOf(std::uint8_t attribute) {
  Look& look = looks_[attribute];
  if (!look.made) {
    TextStyle style = StyleOf(attribute, depth_);
    look.attributes = (style.bold ? A_BOLD : 0) | (style.reverse ? A_REVERSE : 0);
    look.pair = depth_ == ColourDepth::kMonochrome ? 0 : pairOf(style);
    look.made = true;
  }
  return look;
}

// Only the cells that differ from what curses holds are handed to it, a row's run of them at a
// time: the program asks for the screen again after each change of a window, mostly for a few
// cells or none.
void TerminalScreen::drawCells(const Screen& screen) {
  auto changed = [&](int row, int column) {
    const Cell& cell = screen.at(row, column);
    const Cell& before = drawn_.at(row, column);
    return !drawnValid_ || cell.character != before.character || cell.attribute != before.attribute;
  };
  cchar_t run[kScreenColumns];
  for (int row = 0; row < kScreenRows; ++row) {
    if (drawnValid_ &&
        std::memcmp(&screen.at(row, 0), &drawn_.at(row, 0), sizeof(Cell) * kScreenColumns) == 0) {
      continue;
    }
    for (int column = 0; column < kScreenColumns;) {
      if (!changed(row, column)) {
        ++column;
        continue;
      }
      int start = column, count = 0;
      for (; column < kScreenColumns && changed(row, column); ++column) {
        const Cell& cell = screen.at(row, column);
        const Look& look = lookOf(cell.attribute);
        wchar_t text[2] = {wchar_t(Cp437ToUnicode(cell.character)), 0};
        setcchar(&run[count++], text, attr_t(look.attributes), look.pair, nullptr);
      }
      mvwadd_wchnstr(stdscr, top_ + row, left_ + start, run, count);
    }
  }
  drawn_ = screen;
  drawnValid_ = true;
}

bool TerminalScreen::read(TerminalInput& input) {
  if (state_ != State::kHeld) return false;
  // The keypad and the mouse are set up at the first read, after the first screen is drawn: for
  // the keypad curses builds a table of every key's sequence, and each writes to the terminal.
  if (!inputSetUp_) {
    keypad(stdscr, TRUE);
    mousemask(BUTTON1_PRESSED | BUTTON3_PRESSED, nullptr);
    inputSetUp_ = true;
  }
  wint_t code;
  int status = wget_wch(stdscr, &code);
  if (status == ERR) return false;
  input = TerminalInput{};
  input.code = std::uint32_t(code);
  if (status != KEY_CODE_YES) return true;
  input.kind = TerminalInput::Kind::kFunctionKey;
  MEVENT mouse;
  if (code == KEY_MOUSE && getmouse(&mouse) == OK) {
    input.kind = TerminalInput::Kind::kMouse;
    input.buttons = mouse.bstate;
    input.row = mouse.y - top_;
    input.column = mouse.x - left_;
  }
  return true;
}

bool TerminalScreen::wait() {
  pollfd descriptors[2] = {{DeskTerminal().input, POLLIN, 0}, {SignalWakeDescriptor(), POLLIN, 0}};
  if (poll(descriptors, 2, -1) < 0) return errno == EINTR;
  DrainSignalWakes();
  return (descriptors[0].revents & (POLLHUP | POLLERR | POLLNVAL)) == 0;
}

void TerminalScreen::bell() {
  if (state_ == State::kHeld) beep();
}

void TerminalScreen::release() {
  if (state_ != State::kHeld) return;
  ClearAbortRestore();
  endwin();
  state_ = State::kReleased;
}

void TerminalScreen::restore() {
  if (state_ == State::kHeld) {
    ClearAbortRestore();
    endwin();
  }
  state_ = State::kRestored;
}

}  // namespace desk
