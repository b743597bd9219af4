// The screen's cursor: shown in the top window's input field, hidden otherwise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk/dv/keyboard_read.h"
#include "desk/screen/screen_cursor.h"
#include "desk_rig.h"

namespace desk {
namespace {

// The prompt as the program builds it: 4 rows by 65 columns at row 10, column 7, its input field
// on row 2, columns 1 to 63, the cursor in that field's fourth cell.
Window Prompt() {
  Window window = MakeWindow("", 4, 65);
  window.row = 10;
  window.column = 7;
  window.fields.bits = 0x11;
  window.fields.entries = {{2, 1, 2, 63, 0x80, 0, 0, 0}};
  SetCursor(window, 2, 4);
  return window;
}

Window Menu() {
  Window window = MakeWindow("", 6, 20);
  window.fields.entries = {{2, 9, 2, 9, 0x40, 0, 0, 0}};
  return window;
}

struct Expected {
  bool visible;
  int row, column;
};

void ExpectCursor(const ScreenCursor& cursor, Expected expected, const char* name) {
  EXPECT_EQ(cursor.visible, expected.visible) << name;
  if (!expected.visible) return;
  EXPECT_EQ(cursor.row, expected.row) << name;
  EXPECT_EQ(cursor.column, expected.column) << name;
}

TEST(ScreenCursor, OnlyTheTopWindowsInputFieldShowsTheCursor) {
  Window menu = Menu(), prompt = Prompt(), plain = MakeWindow("", 3, 3);
  ExpectCursor(InputCursor({&menu, &prompt}), {true, 12, 11}, "the prompt over the menu");
  ExpectCursor(InputCursor({&menu}), {false, 0, 0}, "the menu alone");
  ExpectCursor(InputCursor({&prompt, &menu}), {false, 0, 0}, "the menu over the prompt");
  ExpectCursor(InputCursor({&prompt, &plain}), {false, 0, 0}, "a window without fields on top");
  ExpectCursor(InputCursor({}), {false, 0, 0}, "no window");
}

TEST(ScreenCursor, ACursorOutsideTheVisibleAreaOrTheScreenIsHidden) {
  Window scrolled = Prompt();
  scrolled.originColumn = 2;
  ExpectCursor(InputCursor({&scrolled}), {true, 12, 9}, "scrolled, still visible");
  scrolled.originColumn = 5;
  ExpectCursor(InputCursor({&scrolled}), {false, 0, 0}, "scrolled past the cursor");
  Window narrow = Prompt();
  narrow.visibleColumns = 4;
  ExpectCursor(InputCursor({&narrow}), {false, 0, 0}, "right of the visible columns");
  Window offScreen = Prompt();
  offScreen.column = 76;
  ExpectCursor(InputCursor({&offScreen}), {false, 0, 0}, "right of the screen");
}

// Plays a script and notes where the cursor shows each time a key is waited for, as the terminal
// draws the screen before every wait.
class CursorWatch : public KeySource {
 public:
  CursorWatch(const Window& window, const std::string& script)
      : window_(window), keys_(desk_test::Script(script)) {}
  std::optional<KeyEvent> next() override {
    ScreenCursor cursor = InputCursor({&window_});
    columns.push_back(cursor.visible ? cursor.column : -1);
    return keys_.next();
  }
  std::optional<KeyEvent> peek() override { return keys_.peek(); }
  std::vector<int> columns;  // the cursor's screen column at each wait, -1 when hidden

 private:
  const Window& window_;
  ScriptKeySource keys_;
};

TEST(ScreenCursor, FollowsTheOvertypingAndStaysOnTheLastCellOfAFullField) {
  Window window = Prompt();  // the field's first cell is at screen column 8
  CursorWatch watch(window, "text ab\nkey Home Right End Backspace\ntext " + std::string(70, 'x') +
                                "\nkey Enter");
  ReadResult result = ReadKeyboard(&window, dv_api::kKeyboardFieldMode, watch, [] {});
  EXPECT_EQ(result.bytes.size(), 63u);
  std::vector<int> expected = {8, 9, 10, 8, 9, 10, 9};  // typing, then Home Right End Backspace
  for (int typed = 1; typed <= 70; ++typed) expected.push_back(8 + std::min(1 + typed, 62));
  EXPECT_EQ(watch.columns, expected);
}

}  // namespace
}  // namespace desk
