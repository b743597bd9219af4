// Key events from the terminal: the screen is drawn before every wait for the user.
#ifndef SKIPJACK_DESK_TERMINAL_TERMINAL_KEY_SOURCE_H
#define SKIPJACK_DESK_TERMINAL_TERMINAL_KEY_SOURCE_H

#include <functional>
#include <optional>

#include "desk/core/key_script.h"
#include "desk/terminal/terminal_screen.h"

namespace desk {

class TerminalKeySource : public KeySource {
 public:
  // draw shows the desk's screen as it stands; end ends the process for a caught SIGINT,
  // SIGTERM or SIGHUP (given the signal) and does not return.
  TerminalKeySource(TerminalScreen& screen, std::function<void()> draw,
                    std::function<void(int)> end);

  // Both wait for the user. They give nothing once the terminal is gone or cannot be used.
  std::optional<KeyEvent> next() override;
  std::optional<KeyEvent> peek() override;

 private:
  std::optional<KeyEvent> await();
  std::optional<KeyEvent> arrived();

  TerminalScreen& screen_;
  std::function<void()> draw_;
  std::function<void(int)> end_;
  std::optional<KeyEvent> peeked_;
  bool over_ = false;
};

}  // namespace desk

#endif
