// The key script: parsing its lines into key events, and playing them back.
#include "desk/core/key_script.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <utility>

namespace desk {
namespace {

// The screen a click must land on; ParseClick's error message spells out the same 80x25 bounds, so
// the two change together.
constexpr int kScriptScreenRows = 25;
constexpr int kScriptScreenColumns = 80;

// Only key and ch are set, so the event keeps the default kind kKey. Used both for `text` bytes
// and for one-character key names.
KeyEvent CharEvent(char ch) {
  KeyEvent event;
  event.key = Key::kChar;
  event.ch = ch;
  return event;
}

// The words of text, split at blanks; runs of blanks give no empty word.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::size_t start = 0;
  // Only the space separates words (a tab stays inside one), so " Up  Down" gives "Up" and "Down".
  while ((start = text.find_first_not_of(' ', start)) != std::string::npos) {
    std::size_t end = text.find(' ', start);
    if (end == std::string::npos) end = text.size();
    words.push_back(text.substr(start, end - start));
    start = end;
  }
  return words;
}

// Named rows are tried first, so "Tab" is the key and not three letters. Otherwise one byte from
// 21h to 7Eh is a Key::kChar. Bytes from 80h are negative as char and fail the range test.
bool KeyFromName(const std::string& name, KeyEvent& event) {
  for (const NamedKey& k : kNamedKeys) {
    if (name == k.name) {
      event.key = k.key;
      return true;
    }
  }
  if (name.size() != 1 || name[0] < 0x21 || name[0] > 0x7E) return false;
  event = CharEvent(name[0]);
  return true;
}

// Gives one event per word, in order: "key Up Up Enter" gives three. A bad name can leave the
// line's earlier events in events, but ParseKeyScript then drops the whole list.
bool ParseKeys(const std::string& args, std::vector<KeyEvent>& events, std::string& error) {
  std::vector<std::string> names = Words(args);
  if (names.empty()) {
    error = "key needs at least one key name";
    return false;
  }
  for (const std::string& name : names) {
    KeyEvent event;
    if (!KeyFromName(name, event)) {
      error = "unknown key name \"" + name + "\"";
      return false;
    }
    events.push_back(event);
  }
  return true;
}

// Returns 0 to 15, or -1 for a non-hex byte. Lower case is accepted through toupper, and the
// unsigned char cast keeps toupper defined for bytes from 80h.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = char(std::toupper(static_cast<unsigned char>(c)));
  return c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
}

// One byte as one or two hex digits.
bool ParseHexByte(const std::string& word, std::uint8_t& value) {
  // At most two digits keeps the value within a byte: "1B" is 1*16+11 = 27.
  if (word.empty() || word.size() > 2) return false;
  int v = 0;
  for (char c : word) {
    if (HexDigit(c) < 0) return false;
    v = v * 16 + HexDigit(c);
  }
  value = std::uint8_t(v);
  return true;
}

// All the line's bytes go into one kRead event: "read 1B 00" gives bytes {1Bh, 00h}. A line with
// no bytes still gives a kRead event, with bytes empty.
bool ParseRead(const std::string& args, std::vector<KeyEvent>& events, std::string& error) {
  KeyEvent event;
  event.kind = KeyEvent::Kind::kRead;
  for (const std::string& word : Words(args)) {
    std::uint8_t value;
    if (!ParseHexByte(word, value)) {
      error = "bad hex byte \"" + word + "\"";
      return false;
    }
    event.bytes.push_back(value);
  }
  events.push_back(event);
  return true;
}

// A whole decimal number from 0 to below limit.
bool ParseCell(const std::string& word, int limit, int& value) {
  // At most three digits keeps value at or below 999, so it cannot overflow. Leading zeros pass
  // ("07" is 7), and with limit 25 the word "25" fails.
  if (word.empty() || word.size() > 3) return false;
  value = 0;
  for (char c : word) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return value < limit;
}

// `left ROW COL` or `right ROW COL`: a press of that mouse button on a screen cell.
bool ParseClick(const std::string& args, std::vector<KeyEvent>& events, std::string& error) {
  std::vector<std::string> words = Words(args);
  KeyEvent event;
  event.kind = KeyEvent::Kind::kClick;
  if (words.size() != 3 || (words[0] != "left" && words[0] != "right")) {
    error = "click needs a button (left or right), a row and a column";
    return false;
  }
  event.button = words[0] == "left" ? MouseButton::kLeft : MouseButton::kRight;
  if (!ParseCell(words[1], kScriptScreenRows, event.row) ||
      !ParseCell(words[2], kScriptScreenColumns, event.column)) {
    error = "click at \"" + words[1] + " " + words[2] +
            "\" lies off the 80x25 screen (rows 0 to 24, columns 0 to 79)";
    return false;
  }
  events.push_back(event);
  return true;
}

// One line that is neither blank nor a comment: VERB, then a blank and its arguments.
bool ParseLine(const std::string& line, std::vector<KeyEvent>& events, std::string& error) {
  // The verb ends at the first blank, and args is everything after that one blank, kept as it is.
  // So "text  a" types a blank and then 'a'.
  std::size_t blank = line.find(' ');
  std::string verb = line.substr(0, blank);
  std::string args = blank == std::string::npos ? "" : line.substr(blank + 1);
  if (verb == "key") return ParseKeys(args, events, error);
  if (verb == "read") return ParseRead(args, events, error);
  if (verb == "click") return ParseClick(args, events, error);
  if (verb == "text") {
    // Every byte becomes a character event, blanks and control bytes included; nothing checks
    // them.
    for (char c : args) events.push_back(CharEvent(c));
    return true;
  }
  error = "unknown verb \"" + verb + "\" (key, text, read or click)";
  return false;
}

}  // namespace

// Events are built in parsed, so on a fault the caller's events stay untouched. number counts
// every line, blank and comment lines too. A final line feed ends the loop without an extra empty
// line: for "key Enter\n", start reaches 10, the text's size.
bool ParseKeyScript(const std::string& text, std::vector<KeyEvent>& events, std::string& error) {
  std::vector<KeyEvent> parsed;
  std::size_t start = 0;
  for (int number = 1; start < text.size(); ++number) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();  // a script saved with CR LF
    start = end + 1;
    // A line of blanks only gives npos here, and erasing to npos leaves it empty, so it is
    // skipped.
    line.erase(0, line.find_first_not_of(" \t"));  // indentation is allowed
    if (line.empty() || line[0] == '#') continue;
    if (!ParseLine(line, parsed, error)) {
      error = "line " + std::to_string(number) + ": " + error;
      return false;
    }
  }
  events = std::move(parsed);
  return true;
}

bool LoadKeyScript(const std::string& path, std::vector<KeyEvent>& events, std::string& error) {
  // The "e" flag opens the file close-on-exec, as OpenOutputFile does for the desk's output files.
  std::FILE* file = std::fopen(path.c_str(), "rbe");
  if (!file) {
    error = "cannot read the key script " + path + ": " + std::strerror(errno);
    return false;
  }
  std::string text;
  char chunk[4096];
  for (std::size_t count; (count = std::fread(chunk, 1, sizeof chunk, file)) > 0;)
    text.append(chunk, count);
  std::fclose(file);
  if (ParseKeyScript(text, events, error)) return true;
  error = path + ": " + error;
  return false;
}

// The deque lets next() drop the front event without moving the rest.
ScriptKeySource::ScriptKeySource(std::vector<KeyEvent> events)
    : events_(events.begin(), events.end()) {}

// The front event is moved out before the pop. peek() instead copies it, bytes included, and
// leaves it in place.
std::optional<KeyEvent> ScriptKeySource::next() {
  if (events_.empty()) return std::nullopt;
  KeyEvent event = std::move(events_.front());
  events_.pop_front();
  return event;
}

std::optional<KeyEvent> ScriptKeySource::peek() {
  if (events_.empty()) return std::nullopt;
  return events_.front();
}

}  // namespace desk
