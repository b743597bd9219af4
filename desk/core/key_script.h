// Key events, and the key script that supplies them in place of a terminal.
#ifndef SKIPJACK_DESK_CORE_KEY_SCRIPT_H
#define SKIPJACK_DESK_CORE_KEY_SCRIPT_H

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "desk/core/keys.h"

namespace desk {

enum class MouseButton { kLeft, kRight };

struct KeyEvent {
  enum class Kind { kKey, kRead, kClick };
  Kind kind = Kind::kKey;
  Key key = Key::kChar;
  char ch = 0;                              // for Key::kChar
  std::vector<std::uint8_t> bytes;          // for Kind::kRead: the exact bytes of the next read
  int row = 0, column = 0;                  // for Kind::kClick: the screen cell of a mouse press
  MouseButton button = MouseButton::kLeft;  // for Kind::kClick: the button pressed
};

// Parses a key script: one event per line, `#` comment lines and blank lines ignored;
// `key NAME...`, `text STRING`, `read HEX...`, `click left|right ROW COL` (ROW and COL the cell
// of the 80x25 screen, from 0). On a fault, returns false with the line number
// and the reason in error.
bool ParseKeyScript(const std::string& text, std::vector<KeyEvent>& events, std::string& error);

// Reads and parses the key script in the file at path; a fault names the file and the line.
bool LoadKeyScript(const std::string& path, std::vector<KeyEvent>& events, std::string& error);

// Where key events come from. next() takes the next event, peek() looks at it; both give nothing
// when no more events will come (a used-up script, or no terminal and no script).
class KeySource {
 public:
  virtual ~KeySource() = default;
  virtual std::optional<KeyEvent> next() = 0;
  virtual std::optional<KeyEvent> peek() = 0;
};

// A key source that plays a parsed script.
class ScriptKeySource : public KeySource {
 public:
  explicit ScriptKeySource(std::vector<KeyEvent> events);
  std::optional<KeyEvent> next() override;
  std::optional<KeyEvent> peek() override;

 private:
  std::deque<KeyEvent> events_;
};

}  // namespace desk

#endif
