// The error box's own rules: the button BX names, what each event answers, the default size.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "desk/dv/error_box.h"
#include "desk_rig.h"

namespace desk {
namespace {

struct ButtonCase {
  std::uint16_t bx;
  BoxButton button;
};

// BoxButtonOf reads only bits 13 and 14 (mask 6000h): 2000h names left, 4000h right, and both or
// neither give either. Other bits are ignored. C0FFh has bits 15 and 14 set and 13 clear, so it is
// right; 9FFFh has neither bit, so it is either.
TEST(ErrorBoxRules, BitsThirteenAndFourteenNameTheButton) {
  const ButtonCase cases[] = {
      {0x0000, BoxButton::kEither}, {0x2000, BoxButton::kLeft},  {0x4000, BoxButton::kRight},
      {0x6000, BoxButton::kEither}, {0xC0FF, BoxButton::kRight},  // the program's BH, any length
      {0x9FFF, BoxButton::kEither},
  };
  for (const ButtonCase& c : cases) EXPECT_EQ(BoxButtonOf(c.bx), c.button) << std::hex << c.bx;
}

// The click's position is fixed at row 3, column 70, so an answer cannot depend on where the box
// lies.
KeyEvent ClickOf(MouseButton button) {
  KeyEvent event;
  event.kind = KeyEvent::Kind::kClick;
  event.button = button;
  event.row = 3;
  event.column = 70;  // anywhere on the screen, not only on the box
  return event;
}

struct AnswerCase {
  const char* name;
  KeyEvent event;
  BoxButton button;
  std::optional<std::uint16_t> answer;
};

// Esc answers 27 whatever button is named. A click answers 1 for left and 2 for right, but only
// when that button is the named one or either is allowed. Enter, a letter and a read line holding
// Esc's byte answer nothing.
TEST(ErrorBoxRules, EscAndThePermittedButtonAnswerAndEverythingElseIsIgnored) {
  const KeyEvent esc = desk_test::Script("key Esc").at(0);
  const KeyEvent enter = desk_test::Script("key Enter").at(0);
  const KeyEvent letter = desk_test::Script("text q").at(0);
  const KeyEvent read = desk_test::Script("read 1B").at(0);  // the bytes of Esc, not the key
  const KeyEvent left = ClickOf(MouseButton::kLeft), right = ClickOf(MouseButton::kRight);
  const AnswerCase cases[] = {
      {"Esc, right named", esc, BoxButton::kRight, 27},
      {"Esc, either", esc, BoxButton::kEither, 27},
      {"right click, right named", right, BoxButton::kRight, 2},
      {"left click, right named", left, BoxButton::kRight, std::nullopt},
      {"left click, left named", left, BoxButton::kLeft, 1},
      {"right click, left named", right, BoxButton::kLeft, std::nullopt},
      {"left click, either", left, BoxButton::kEither, 1},
      {"right click, either", right, BoxButton::kEither, 2},
      {"Enter", enter, BoxButton::kEither, std::nullopt},
      {"a letter", letter, BoxButton::kEither, std::nullopt},
      {"a read line", read, BoxButton::kEither, std::nullopt},
  };
  for (const AnswerCase& c : cases)
    EXPECT_EQ(ErrorBoxAnswer(c.event, c.button), c.answer) << c.name;
}

struct SizeCase {
  const char* name;
  std::string text;
  int rows, columns;        // as given, 0 for the default
  int boxRows, boxColumns;  // the box's size
};

// A zero row count becomes the number of lines split at CR LF, at most 23. A zero column count
// becomes the widest line's length, at most 78, and an empty text still gets one row and one
// column. Trace: " One" and " Three" give 2 rows, 6 columns. The thirty " line" rows plus the
// empty last line give 31, cut to 23, by 5 columns. Sizes that are given are kept even past the
// screen.
TEST(ErrorBoxRules, ZeroRowsOrColumnsFitTheTextWithinTheScreen) {
  std::string tall;
  for (int i = 0; i < 30; ++i) tall += " line\r\n";
  const SizeCase cases[] = {
      {"both given", " One\r\n Three", 1, 40, 1, 40},
      {"both default", " One\r\n Three", 0, 0, 2, 6},
      {"rows default", " One\r\n Three", 0, 3, 2, 3},
      {"columns default", " One\r\n Three", 5, 0, 5, 6},
      {"a lone CR or LF does not end a line", " a\rb\nc", 0, 0, 1, 6},
      {"a closing CR LF leaves an empty last line", " x\r\n", 0, 0, 2, 2},
      {"an empty text", "", 0, 0, 1, 1},
      {"more lines than the screen holds", tall, 0, 0, 23, 5},
      {"a line wider than the screen", std::string(100, 'w'), 0, 0, 1, 78},
      {"given sizes are not cut", " x", 200, 255, 200, 255},
  };
  for (const SizeCase& c : cases) {
    ErrorBox box = MakeErrorBox(c.text, c.rows, c.columns);
    EXPECT_EQ(box.text, c.text) << c.name;
    EXPECT_EQ(box.rows, c.boxRows) << c.name;
    EXPECT_EQ(box.columns, c.boxColumns) << c.name;
  }
}

}  // namespace
}  // namespace desk
