// The key script: its verbs, key names, comments, faults by line, and the source that plays it.
#include <gtest/gtest.h>

#include "desk/core/key_script.h"
#include "desk/core/trace.h"
#include "desk_temp_folder.h"

namespace desk {
namespace {

// One event as a short text: a key's name, 'c' for a character, read[HH ...] for a read,
// left@R,C or right@R,C for a click.
std::string Describe(const KeyEvent& event) {
  // A click is described by its button and screen cell, as in left@3,60.
  if (event.kind == KeyEvent::Kind::kClick) {
    return std::string(event.button == MouseButton::kLeft ? "left" : "right") + "@" +
           std::to_string(event.row) + "," + std::to_string(event.column);
  }
  // The array is indexed by the Key's value, so the names must follow the enumerators' order. The
  // kChar entry is never used, because character keys return before this point.
  static const char* const kNames[] = {"char",  "Enter", "Esc", "Up",  "Down",      "Left",
                                       "Right", "Home",  "End", "Tab", "Backspace", "Del"};
  if (event.kind == KeyEvent::Kind::kRead) {
    // HexBytes writes uppercase pairs separated by single blanks, the form the read tests expect.
    return "read[" + HexBytes(event.bytes.data(), event.bytes.size()) + "]";
  }
  if (event.key == Key::kChar) return std::string("'") + event.ch + "'";
  return kNames[static_cast<int>(event.key)];
}

// The events of a script that must parse, one description each.
std::vector<std::string> Parse(const std::string& script) {
  std::vector<KeyEvent> events;
  std::string error;
  // A failed parse fails the test and shows its message, but the descriptions are still returned.
  EXPECT_TRUE(ParseKeyScript(script, events, error)) << error;
  std::vector<std::string> described;
  for (const KeyEvent& event : events) described.push_back(Describe(event));
  return described;
}

using Events = std::vector<std::string>;

TEST(KeyScript, KeyNamesGiveTheirKeysInTurn) {
  EXPECT_EQ(Parse("key Enter Esc Up Down Left Right Home End Tab Backspace Del\n"),
            (Events{"Enter", "Esc", "Up", "Down", "Left", "Right", "Home", "End", "Tab",
                    "Backspace", "Del"}));
  // Several blanks between names count as one separator.
  EXPECT_EQ(Parse("key  Down   Enter"), (Events{"Down", "Enter"}));
}

TEST(KeyScript, OnePrintableCharacterIsACharacterKey) {
  EXPECT_EQ(Parse("key a Z 1 ~ #\n"), (Events{"'a'", "'Z'", "'1'", "'~'", "'#'"}));
}

// Only the one blank after the verb is dropped. Further blanks, a # and verb names are all typed
// as characters. A bare text, with or without its blank, gives no event.
TEST(KeyScript, TextTypesEveryCharacterAfterTheSingleBlank) {
  EXPECT_EQ(Parse("text ab"), (Events{"'a'", "'b'"}));
  EXPECT_EQ(Parse("text  x y \n"), (Events{"' '", "'x'", "' '", "'y'", "' '"}));
  EXPECT_EQ(Parse("text # key"), (Events{"'#'", "' '", "'k'", "'e'", "'y'"}));
  EXPECT_EQ(Parse("text\ntext \n"), Events{});
}

// Each byte is one or two hex digits in either case. A read with no bytes is still one event, an
// empty read.
TEST(KeyScript, ReadGivesExactlyItsBytes) {
  EXPECT_EQ(Parse("read 04 1b FF 0\n"), (Events{"read[04 1B FF 00]"}));
  EXPECT_EQ(Parse("read\nread \n"), (Events{"read[]", "read[]"}));
}

// The row comes first, then the column, on the 80 × 25 screen.
TEST(KeyScript, ClickPressesAButtonOnAScreenCell) {
  EXPECT_EQ(Parse("click left 3 60\nclick  right 0 0\nclick right 24 79"),
            (Events{"left@3,60", "right@0,0", "right@24,79"}));
}

// A # starts a comment only as a line's first non-blank character. Indentation and a \r before the
// newline are dropped.
TEST(KeyScript, CommentsBlankLinesIndentationAndCarriageReturnsAreSkipped) {
  std::string script =
      "# pick the second item\r\n"
      "\r\n"
      "   \t\n"
      "  # indented comment\n"
      "key Down\r\n"
      "\t  text ab\r\n";
  EXPECT_EQ(Parse(script), (Events{"Down", "'a'", "'b'"}));
}

// Key names and verbs are case-sensitive, and a hex byte has at most two digits. Click takes
// exactly three arguments. An off-screen cell is quoted as written, sign included.
TEST(KeyScript, FaultNamesItsLine) {
  struct Case {
    const char* script;
    const char* error;
  };
  const Case cases[] = {
      {"key Enter\nkey Return\n", "line 2: unknown key name \"Return\""},
      {"key enter", "line 1: unknown key name \"enter\""},
      {"# one\n\nkey ab", "line 3: unknown key name \"ab\""},
      {"key", "line 1: key needs at least one key name"},
      {"read 04 4G", "line 1: bad hex byte \"4G\""},
      {"read 100", "line 1: bad hex byte \"100\""},
      {"key Up\npress Enter", "line 2: unknown verb \"press\" (key, text, read or click)"},
      {"Text abc", "line 1: unknown verb \"Text\" (key, text, read or click)"},
      {"click middle 1 1", "line 1: click needs a button (left or right), a row and a column"},
      {"click left 1", "line 1: click needs a button (left or right), a row and a column"},
      {"click left 1 2 3", "line 1: click needs a button (left or right), a row and a column"},
      {"click left 25 0",
       "line 1: click at \"25 0\" lies off the 80x25 screen (rows 0 to 24, columns 0 to 79)"},
      {"click right 0 80",
       "line 1: click at \"0 80\" lies off the 80x25 screen (rows 0 to 24, columns 0 to 79)"},
      {"click right -1 5",
       "line 1: click at \"-1 5\" lies off the 80x25 screen (rows 0 to 24, columns 0 to 79)"},
  };
  for (const Case& c : cases) {
    std::vector<KeyEvent> events;
    std::string error;
    EXPECT_FALSE(ParseKeyScript(c.script, events, error)) << c.script;
    EXPECT_EQ(error, c.error) << c.script;
  }
}

// A fault from a file is prefixed with its path. For a missing file the message only has to begin
// with the stated text, which rfind at position 0 checks.
TEST(KeyScript, LoadReadsAFileAndNamesItInFaults) {
  TempFolder folder;
  folder.writeFile("good", "key Down\nread 02\n");
  folder.writeFile("bad", "key Down\nkey Sideways\n");
  std::vector<KeyEvent> events;
  std::string error;
  ASSERT_TRUE(LoadKeyScript(folder.at("good"), events, error)) << error;
  EXPECT_EQ(events.size(), 2u);
  EXPECT_FALSE(LoadKeyScript(folder.at("bad"), events, error));
  EXPECT_EQ(error, folder.at("bad") + ": line 2: unknown key name \"Sideways\"");
  EXPECT_FALSE(LoadKeyScript(folder.at("none"), events, error));
  EXPECT_EQ(error.rfind("cannot read the key script " + folder.at("none"), 0), 0u) << error;
}

// peek shows the next event without taking it. Once every event is taken, peek and next give
// nothing however often they are called.
TEST(ScriptKeySource, PlaysEventsInOrderThenGivesNothing) {
  std::vector<KeyEvent> events;
  std::string error;
  ASSERT_TRUE(ParseKeyScript("key Down\nread 03", events, error));
  ScriptKeySource source(events);
  ASSERT_TRUE(source.peek());
  EXPECT_EQ(Describe(*source.peek()), "Down");
  EXPECT_EQ(Describe(*source.next()), "Down");
  EXPECT_EQ(Describe(*source.peek()), "read[03]");
  EXPECT_EQ(Describe(*source.next()), "read[03]");
  EXPECT_FALSE(source.peek());
  EXPECT_FALSE(source.next());
  EXPECT_FALSE(source.next());
}

}  // namespace
}  // namespace desk
