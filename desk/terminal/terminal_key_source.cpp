// Waiting for keys at the terminal, drawing first and acting on the signals the desk caught.
#include "desk/terminal/terminal_key_source.h"

#include <utility>

#include "desk/terminal/signals.h"

namespace desk {

TerminalKeySource::TerminalKeySource(TerminalScreen& screen, std::function<void()> draw,
                                     std::function<void(int)> end)
    : screen_(screen), draw_(std::move(draw)), end_(std::move(end)) {}

std::optional<KeyEvent> TerminalKeySource::next() {
  if (!peeked_) return await();
  std::optional<KeyEvent> event = std::move(peeked_);
  peeked_.reset();
  return event;
}

std::optional<KeyEvent> TerminalKeySource::peek() {
  if (!peeked_) peeked_ = await();
  return peeked_;
}

// Every pass draws the screen as it stands (a key handled, a resize), then takes what has
// arrived or sleeps until more comes or a signal wakes it.
std::optional<KeyEvent> TerminalKeySource::await() {
  while (!over_) {
    if (int signal = PendingTermination()) end_(signal);
    draw_();
    if (!screen_.usable()) break;
    if (std::optional<KeyEvent> event = arrived()) return event;
    if (!screen_.wait()) over_ = true;
  }
  over_ = true;
  return std::nullopt;
}

// The first input that makes a key event. Input that makes none is passed over, and so is every
// key while the terminal is too small to show the screen: the user cannot see what it would do.
std::optional<KeyEvent> TerminalKeySource::arrived() {
  TerminalInput input;
  while (screen_.read(input)) {
    std::optional<KeyEvent> event = DecodeInput(input);
    if (event && screen_.fits()) return event;
  }
  return std::nullopt;
}

}  // namespace desk
