// Keyboard reads: menu keys, input field editing, plain reads, and reads from a key script.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk/field_edit.h"
#include "desk/keyboard_read.h"
#include "desk/menu_keys.h"
#include "desk_fakes.h"

namespace desk {
namespace {

using Bytes = std::vector<std::uint8_t>;
using desk_test::Script;

// Field 1 is the single cell under the title; fields 2 to 4 are items AB, Ac and XY.
FieldTable MenuTable() {
  FieldTable table;
  table.entries = {
      {2, 9, 2, 9, 0x40, 0, 0, 0},
      {3, 1, 3, 18, 0xC0, 'A', 1, 'B'},
      {4, 1, 4, 18, 0xC0, 'A', 1, 'c'},
      {5, 1, 5, 18, 0xC0, 'X', 1, 'Y'},
  };
  return table;
}

struct MenuCase {
  const char* keys;  // a key script
  MenuOutcome::Kind kind;
  int field;     // the field number selected
  int selected;  // the highlight (index) afterwards
};

MenuOutcome RunMenu(const FieldTable& table, MenuState& state, const std::string& keys) {
  MenuOutcome outcome;
  for (const KeyEvent& event : Script(keys)) {
    outcome = MenuKey(table, state, event);
    if (outcome.kind != MenuOutcome::Kind::kWait) break;
  }
  return outcome;
}

TEST(MenuKeys, KeysMoveTheHighlightAmongItemsAndSelect) {
  using K = MenuOutcome::Kind;
  const MenuCase cases[] = {
      {"key Enter", K::kSelect, 2, 1},
      {"key Down Enter", K::kSelect, 3, 2},
      {"key Down Down Down Down Enter", K::kSelect, 4, 3},  // no wrap at the bottom
      {"key Up Enter", K::kSelect, 2, 1},                   // nor at the top
      {"key End Up Enter", K::kSelect, 3, 2},
      {"key End Home Enter", K::kSelect, 2, 1},
      {"key Esc", K::kEmpty, 0, 1},
      {"key Down Esc", K::kEmpty, 0, 2},
      {"text xy", K::kSelect, 4, 3},
      {"text XY", K::kSelect, 4, 3},
      {"text aC", K::kSelect, 3, 2},
      {"text ab", K::kSelect, 2, 1},
      {"key Tab Left Right Backspace Del", K::kWait, 0, 1},
      {"text q", K::kWait, 0, 1},      // starts no ID: ignored
      {"text qxy", K::kSelect, 4, 3},  // so the next two still count
      {"text az", K::kWait, 0, 1},     // completes none: both dropped
      {"text azxy", K::kSelect, 4, 3},
      {"text axy", K::kWait, 0, 1},                  // x completes none, y starts none
      {"text a\nkey Down\ntext b", K::kWait, 0, 2},  // a key between drops the first character
  };
  for (const MenuCase& c : cases) {
    MenuState state{1, 0};
    MenuOutcome outcome = RunMenu(MenuTable(), state, c.keys);
    EXPECT_EQ(outcome.kind, c.kind) << c.keys;
    EXPECT_EQ(outcome.field, c.field) << c.keys;
    EXPECT_EQ(state.selected, c.selected) << c.keys;
  }
}

TEST(MenuKeys, WithoutItemFieldsTheSelectFieldsAreTheItems) {
  FieldTable table;
  table.entries = {{0, 0, 0, 5, 0x80, 0, 0, 0},
                   {1, 0, 1, 5, 0x40, 'Q', 0, 'Q'},
                   {2, 0, 2, 5, 0x40, 'R', 0, 'R'}};
  EXPECT_EQ(ItemFields(table), (std::vector<int>{1, 2}));
  MenuState state{FirstItemField(table), 0};
  EXPECT_EQ(RunMenu(table, state, "key Down Enter").field, 3);
}

struct EditCase {
  const char* keys;
  std::size_t width;
  EditOutcome outcome;
  const char* text;
  std::size_t cursor;
};

TEST(FieldEditKeys, KeysEditTheTextUpToTheFieldsWidth) {
  const EditCase cases[] = {
      {"text abc\nkey Enter", 63, EditOutcome::kAccept, "abc", 3},
      {"text abc\nkey Esc", 63, EditOutcome::kCancel, "abc", 3},
      {"text abcdef\nkey Enter", 4, EditOutcome::kAccept, "abcd", 4},
      {"text abc\nkey Backspace", 63, EditOutcome::kWait, "ab", 2},
      {"text abc\nkey Left Left Backspace", 63, EditOutcome::kWait, "bc", 0},
      {"text abc\nkey Left Left X", 63, EditOutcome::kWait, "aXbc", 2},
      {"text abc\nkey Home Del", 63, EditOutcome::kWait, "bc", 0},
      {"text abc\nkey End Del", 63, EditOutcome::kWait, "abc", 3},
      {"text abc\nkey Home Right Right Right Right", 63, EditOutcome::kWait, "abc", 3},
      {"key Backspace Left Del", 63, EditOutcome::kWait, "", 0},
      {"text ab\nkey Home\ntext xy", 3, EditOutcome::kWait, "xab", 1},
      {"text a b\nkey Tab Up Down", 63, EditOutcome::kWait, "a b", 3},
  };
  for (const EditCase& c : cases) {
    FieldEdit edit{"", 0, c.width};
    EditOutcome outcome = EditOutcome::kWait;
    for (const KeyEvent& event : Script(c.keys)) {
      outcome = EditKey(edit, event);
      if (outcome != EditOutcome::kWait) break;
    }
    EXPECT_EQ(outcome, c.outcome) << c.keys;
    EXPECT_EQ(edit.text, c.text) << c.keys;
    EXPECT_EQ(edit.cursor, c.cursor) << c.keys;
  }
}

struct PlainCase {
  const char* keys;
  Bytes bytes;
};

TEST(PlainKeys, AKeyGivesItsCharacterOrZeroAndItsScanCode) {
  const PlainCase cases[] = {
      {"key a", {'a'}},           {"key Enter", {0x0D}},      {"key Esc", {0x1B}},
      {"key Tab", {0x09}},        {"key Backspace", {0x08}},  {"key Up", {0x00, 0x48}},
      {"key Down", {0x00, 0x50}}, {"key Left", {0x00, 0x4B}}, {"key Right", {0x00, 0x4D}},
      {"key Home", {0x00, 0x47}}, {"key End", {0x00, 0x4F}},  {"key Del", {0x00, 0x53}},
  };
  for (const PlainCase& c : cases)
    EXPECT_EQ(PlainKeyBytes(Script(c.keys).at(0)), c.bytes) << c.keys;
}

// A window as the menu leaves it, and one as the prompt leaves it.
Window MenuWindow() {
  Window window = MakeWindow("", 7, 20);
  window.fields = MenuTable();
  window.selected = 1;
  return window;
}

Window PromptWindow() {
  Window window = MakeWindow("", 4, 65);
  std::string text = "Name:\r\n ";
  WriteText(window, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  window.fields.entries = {{2, 1, 2, 63, 0x80, 0, 0, 0}};
  return window;
}

struct ReadCase {
  const char* name;
  std::function<Window()> make;  // nullptr: a keyboard without a window
  const char* keys;
  Bytes bytes;
  std::uint8_t status;
};

TEST(KeyboardRead, AReadAnswersByTheWindowsFieldsAndTheScript) {
  const ReadCase cases[] = {
      {"menu enter", MenuWindow, "key Down Enter", {3}, kStatusAccepted},
      {"menu id", MenuWindow, "text XY", {4}, kStatusAccepted},
      {"menu esc", MenuWindow, "key Esc", {}, kStatusCancelled},
      {"menu used up", MenuWindow, "", {}, kStatusCancelled},
      {"menu used up mid-way", MenuWindow, "key Down", {}, kStatusCancelled},
      {"menu read line", MenuWindow, "key Down\nread 07 08", {7, 8}, kStatusAccepted},
      {"menu empty read line", MenuWindow, "read", {}, kStatusAccepted},
      {"input enter",
       PromptWindow,
       "text ab c \nkey Enter",
       {'a', 'b', ' ', 'c', ' '},
       kStatusAccepted},
      {"input empty enter", PromptWindow, "key Enter", {}, kStatusAccepted},
      {"input esc", PromptWindow, "text abc\nkey Esc", {}, kStatusCancelled},
      {"input used up", PromptWindow, "text abc", {}, kStatusCancelled},
      {"input read line", PromptWindow, "text abc\nread 41", {'A'}, kStatusAccepted},
      {"plain key", nullptr, "key Enter", {0x0D}, kStatusAccepted},
      {"plain esc", nullptr, "key Esc", {0x1B}, kStatusAccepted},
      {"plain used up", nullptr, "", {}, kStatusCancelled},
      {"plain read line", nullptr, "read 00 3B", {0x00, 0x3B}, kStatusAccepted},
  };
  for (const ReadCase& c : cases) {
    Window window = c.make ? c.make() : Window{};
    ScriptKeySource keys(Script(c.keys));
    int waits = 0;
    ReadResult result = ReadKeyboard(c.make ? &window : nullptr, keys, [&waits] { ++waits; });
    EXPECT_EQ(result.bytes, c.bytes) << c.name;
    EXPECT_EQ(result.status, c.status) << c.name;
    EXPECT_EQ(waits, 1) << c.name;
  }
}

TEST(KeyboardRead, OneReadTakesOnlyTheEventsUpToItsAnswer) {
  Window window = MenuWindow();
  ScriptKeySource keys(Script("key Down Enter\nkey Enter"));
  EXPECT_EQ(ReadKeyboard(&window, keys, [] {}).bytes, Bytes{3});
  EXPECT_EQ(window.selected, 2);  // the highlight stays until the program resets it
  EXPECT_EQ(ReadKeyboard(&window, keys, [] {}).bytes, Bytes{3});
  EXPECT_FALSE(keys.peek().has_value());
}

TEST(KeyboardRead, TheInputFieldStartsEmptyWhenTheWindowIsShownAndShowsTheTyping) {
  Window window = PromptWindow();
  for (int column = 1; column <= 63; ++column) CellAt(window, 2, column)->character = '.';
  ScriptKeySource keys(Script("text xyz\nkey Left Backspace\nkey Enter"));
  std::string shownAtWait;
  ReadResult result = ReadKeyboard(&window, keys, [&] {
    for (int column = 0; column < 4; ++column)
      shownAtWait += char(CellAt(window, 2, column)->character);
  });
  EXPECT_EQ(shownAtWait, "    ");
  EXPECT_EQ(result.bytes, (Bytes{'x', 'z'}));
  EXPECT_EQ(CellAt(window, 2, 1)->character, 'x');
  EXPECT_EQ(CellAt(window, 2, 2)->character, 'z');
  EXPECT_EQ(CellAt(window, 2, 3)->character, ' ');
  EXPECT_EQ(CellAt(window, 0, 0)->character, 'N');  // the rest of the window is untouched
}

TEST(KeyboardRead, TheFieldNamedByF4hTakesTheInput) {
  Window window = PromptWindow();
  window.fields.entries.push_back({3, 1, 3, 10, 0x80, 0, 0, 0});
  window.currentField = 2;
  ScriptKeySource keys(Script("text hi\nkey Enter"));
  ReadKeyboard(&window, keys, [] {});
  EXPECT_EQ(CellAt(window, 3, 1)->character, 'h');
  EXPECT_EQ(CellAt(window, 2, 1)->character, ' ');
}

TEST(KeyboardRead, TheModeFollowsTheWindowsFields) {
  Window menu = MenuWindow(), prompt = PromptWindow(), plain = MakeWindow("", 2, 2);
  EXPECT_EQ(ModeOf(&menu), ReadMode::kMenu);
  EXPECT_EQ(ModeOf(&prompt), ReadMode::kInput);
  EXPECT_EQ(ModeOf(&plain), ReadMode::kPlain);
  EXPECT_EQ(ModeOf(nullptr), ReadMode::kPlain);
  prompt.fields.entries.push_back({0, 0, 0, 0, 0x40, 0, 0, 0});
  EXPECT_EQ(ModeOf(&prompt), ReadMode::kMenu);
}

}  // namespace
}  // namespace desk
