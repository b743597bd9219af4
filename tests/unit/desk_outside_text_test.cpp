// Text from files as the desk hands it to a terminal and to tmux: hostile bytes arrive as text.
#include <gtest/gtest.h>

#include <string>

#include "desk/screen/outside_text.h"

namespace desk {
namespace {

using namespace std::string_literals;

// One input, the output expected from it, and the reason printed when the check fails.
struct Case {
  std::string bytes;
  std::string expected;
  const char* why;
};

// TerminalText turns each control byte into its code page 437 picture and each byte from 80h up
// into its code page 437 letter in UTF-8. No byte can then act on the terminal, and a zero byte
// ends the text.
TEST(TerminalText, ControlCodesShowAsPicturesAndCodePage437AsUtf8) {
  const Case cases[] = {
      {"Disk space", "Disk space", "plain ASCII as it is"},
      {"\x1b]0;PWNED\x07", "←]0;PWNED•", "a title-setting sequence: ESC and BEL as pictures"},
      {"\x1b[2J\x9b"
       "2J",
       "←[2J¢2J", "the screen-clearing sequence, also with the 8-bit CSI byte 9Bh"},
      {"\r\n\t\b", "♪◙○◘", "line ends, a tab and a backspace"},
      {"\x01\x1f\x7f", "☺▼⌂", "the ends of the control codes"},
      {"Caf\x82 \x9c", "Café £", "code page 437 letters, never bytes a UTF-8 terminal rejects"},
      {"Title#of#thirty#bytes#no#blank", "Title#of#thirty#bytes#no#blank", "a whole title"},
      {"#(touch x)", "#(touch x)", "a terminal expands no formats"},
      {"Old\0   "s, "Old", "a zero ends the text, as in the title of an older file"},
      {""s, "", "nothing"},
  };
  // Each case runs on its own, and a failure names its reason.
  for (const Case& c : cases) EXPECT_EQ(TerminalText(c.bytes), c.expected) << c.why;
}

// TmuxCommandWord changes only a trailing semicolon. It puts a backslash before it, and doubles a
// backslash already standing there; all other bytes pass unchanged.
TEST(TmuxCommandWord, OnlyASemicolonAtTheEndIsEscaped) {
  const Case cases[] = {
      {"a;b", "a;b", "inside a word tmux keeps it"},
      {"c;", "c\\;", "at the end it would end the command"},
      {";", "\\;", "alone it would be the separator"},
      {"a\\;", "a\\\\;", "tmux turns a backslash before the last semicolon into that semicolon"},
      {"#(touch x)", "#(touch x)", "tmux expands no format in the program's words"},
      {"{ }", "{ }", "braces are words on the command line"},
      {"Caf\x82\x1b", "Caf\x82\x1b", "the program's own bytes as they are"},
      {"", "", "nothing"},
  };
  for (const Case& c : cases) EXPECT_EQ(TmuxCommandWord(c.bytes), c.expected) << c.why;
}

// TmuxWindowName first applies TerminalText, so a zero ends the name before any hash is seen. It
// then doubles every hash and escapes a trailing semicolon, so "#;" becomes "##\;".
TEST(TmuxWindowName, EveryHashIsDoubledOverTheTerminalText) {
  const Case cases[] = {
      {"Editor", "Editor", "plain text as it is"},
      {"#(touch x)", "##(touch x)", "a shell command tmux would run"},
      {"#{session_name}", "##{session_name}", "a format variable"},
      {"#[fg=red]##", "##[fg=red]####", "a style, and hashes already doubled"},
      {"a;", "a\\;", "a semicolon at the end"},
      {"#;", "##\\;", "both"},
      {"\x1b]0;PWNED\x07", "←]0;PWNED•", "controls as pictures"},
      {"Caf\x82", "Café", "code page 437 as UTF-8"},
      {"\0#"s, "", "a zero ends the title"},
      {"", "", "no title"},
  };
  for (const Case& c : cases) EXPECT_EQ(TmuxWindowName(c.bytes), c.expected) << c.why;
}

}  // namespace
}  // namespace desk
