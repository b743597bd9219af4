// Keyboard reads: select-field keys, fill-in editing, BIOS keys, keystroke reads and field reads
// with what they return, the status they leave and what they write into the table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk/core/bios_keys.h"
#include "desk/dv/keyboard_read.h"
#include "desk/window/field_edit.h"
#include "desk/window/menu_keys.h"
#include "desk_rig.h"

namespace desk {
namespace {

using Bytes = std::vector<std::uint8_t>;
using desk_test::Script;

// The menu's header bits (keys choose, right-button status mode, records of modified fields) and
// the prompt's (right-button status mode, every field's cells back to back).
constexpr std::uint8_t kMenuBits = 0x53, kPromptBits = 0x11;

// Field 1 is the echo cell under the title; fields 2 to 4 are items AB, Ac and XY.
FieldTable MenuTable() {
  // Index 0 is the echo cell at row 2, column 9. Indices 1 to 3 are select fields (C0h) spanning
  // columns 1 to 18 of rows 3 to 5, and answers number them fields 2 to 4.
  FieldTable table;
  table.bits = kMenuBits;
  table.twoLetter = true;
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
  int chosen;        // the index of the field chosen, -1 for none
  int pointer;       // the pointer (index) afterwards
};

// Feeds the script's events one by one and stops at the first choice, so later keys are never
// seen. Returns -1 when no key chooses.
int RunMenu(const FieldTable& table, MenuState& state, const std::string& keys, bool cursorPad) {
  for (const KeyEvent& event : Script(keys)) {
    int chosen = MenuKey(table, state, event, cursorPad);
    if (chosen >= 0) return chosen;
  }
  return -1;
}

// MenuState{1, 0} starts the pointer on index 1, the first item. The echo field at index 0 is
// never a stop, so Up stays at 1. Letters match in either case. A letter that starts no entry is
// dropped alone, and one that completes none drops the pending letter with it. Any other key
// clears a pending letter. Enter and the editing keys do nothing here.
TEST(MenuKeys, TheCursorPadMovesThePointerAndTwoLettersChoose) {
  const MenuCase cases[] = {
      {"key Down", -1, 2},
      {"key Down Down Down Down", -1, 3},  // no wrap at the bottom
      {"key Up", -1, 1},                   // nor at the top
      {"key End Up", -1, 2},
      {"key End Home", -1, 1},
      {"text xy", 3, 3},
      {"text XY", 3, 3},
      {"text aC", 2, 2},
      {"text ab", 1, 1},
      {"key Tab Left Right Backspace Del Enter", -1, 1},
      {"text q", -1, 1},   // starts no entry's keys: ignored
      {"text qxy", 3, 3},  // so the next two still count
      {"text az", -1, 1},  // completes none: both dropped
      {"text azxy", 3, 3},
      {"text axy", -1, 1},                  // x completes none, y starts none
      {"text a\nkey Down\ntext b", -1, 2},  // a key between drops the first
  };
  for (const MenuCase& c : cases) {
    MenuState state{1, 0};
    int chosen = RunMenu(MenuTable(), state, c.keys, true);
    // Only the test moves the pointer onto a choice; the next test shows MenuKey leaves it at 1.
    if (chosen >= 0) state.pointer = chosen;
    EXPECT_EQ(chosen, c.chosen) << c.keys;
    EXPECT_EQ(state.pointer, c.pointer) << c.keys;
  }
}

// Without the cursor pad, Down and End are ignored. Without header bit 6 (40h), which 13h lacks,
// letters choose nothing. With one-letter entries the first key chooses at once, the lowest index
// wins when several entries share it, and the pointer stays put.
TEST(MenuKeys, WhatTheTableAndTheProcessingModeLeaveOut) {
  struct Case {
    const char* name;
    std::uint8_t bits;
    bool twoLetter, cursorPad;
    const char* keys;
    int chosen, pointer;
  };
  const Case cases[] = {
      {"standard processing: no cursor pad", kMenuBits, true, false, "key Down End", -1, 1},
      {"no header bit 6: letters choose nothing", 0x13, true, true, "text xy", -1, 1},
      {"one-letter entries: the first key alone", kMenuBits, false, true, "text x", 3, 1},
      {"one-letter entries: the first that has it", kMenuBits, false, true, "text A", 1, 1},
  };
  for (const Case& c : cases) {
    FieldTable table = MenuTable();
    table.bits = c.bits;
    table.twoLetter = c.twoLetter;
    MenuState state{1, 0};
    EXPECT_EQ(RunMenu(table, state, c.keys, c.cursorPad), c.chosen) << c.name;
    EXPECT_EQ(state.pointer, c.pointer) << c.name;
  }
}

// A first key of 00h leaves the entry out of letter choice, so neither 'x' nor 'X' reaches index
// 3.
TEST(MenuKeys, AMouseOnlyEntryIsNotChosenByKeys) {
  FieldTable table = MenuTable();
  table.twoLetter = false;
  table.entries[3].firstKey = 0x00;
  MenuState state{1, 0};
  EXPECT_EQ(RunMenu(table, state, "key 0 x X", true), -1);
}

TEST(MenuKeys, ThePointerStartsOnTheSelectFieldHeaderByteThreeNames) {
  struct Case {
    std::uint8_t currentSelect;
    int pointer;
  };
  // currentSelect is a 1-based field number while the pointer is an index, so 3 gives index 2. A
  // value naming no select field (0, the echo field, or one past the end) falls back to the first
  // select field. A table without any select field gives -1.
  const Case cases[] = {{0, 1}, {3, 2}, {4, 3}, {1, 1} /* the echo field */, {9, 1}};
  for (const Case& c : cases) {
    FieldTable table = MenuTable();
    table.currentSelect = c.currentSelect;
    EXPECT_EQ(StartingPointer(table), c.pointer) << int(c.currentSelect);
  }
  FieldTable none;
  none.entries = {{0, 0, 0, 5, 0x80, 0, 0, 0}};
  EXPECT_EQ(StartingPointer(none), -1);
}

struct EditCase {
  const char* cells;  // the field's cells before
  bool insert;
  const char* keys;
  const char* text;  // after
  std::size_t cursor;
};

// Each edit starts with the cursor on cell 0. Insert drops a trailing blank to make room and
// refuses a field that is full. End goes past the last non-blank, so "a b" ends at 3. The cursor
// may sit at 6, one past the last cell, where typing does nothing. Keys that don't edit leave the
// cells alone.
TEST(FieldEditKeys, KeysOvertypeOrInsertInTheFieldsCells) {
  const EditCase cases[] = {
      {"      ", false, "text abc", "abc   ", 3},
      {"abcdef", false, "key Home\ntext XY", "XYcdef", 2},  // overtype replaces
      {"abc   ", true, "key Home\ntext XY", "XYabc ", 2},   // insert moves the rest on
      {"abcdef", true, "key Home\ntext X", "abcdef", 0},    // a full field takes no more
      {"      ", false, "text abcdefgh", "abcdef", 6},      // the cells end the typing
      {"abc   ", false, "key End Backspace", "ab    ", 2},
      {"abc   ", true, "key End Backspace", "ab    ", 2},
      {"abc   ", false, "key Home Del", "bc    ", 0},
      {"abc   ", false, "key Home Right Backspace", "bc    ", 0},
      {"abc   ", false, "key End Right Right Right Right", "abc   ", 6},
      {"      ", false, "key Backspace Left Del", "      ", 0},
      {"a b   ", false, "key End", "a b   ", 3},
      {"ab    ", false, "key Tab Up Down Enter Esc", "ab    ", 0},
  };
  for (const EditCase& c : cases) {
    FieldEdit edit{c.cells, 0, c.insert};
    for (const KeyEvent& event : Script(c.keys)) EditKey(edit, event);
    EXPECT_EQ(edit.text, c.text) << c.cells << " " << c.keys;
    EXPECT_EQ(edit.cursor, c.cursor) << c.cells << " " << c.keys;
  }
}

struct BiosCase {
  const char* keys;
  std::uint8_t character, scanCode;
};

// Shifted and unshifted characters share a scan code: 'a' and 'A' are 1Eh, '1' and '!' are 02h.
// Keys without a character give 00h.
TEST(BiosKeys, AKeyGivesItsCharacterOrZeroAndItsScanCode) {
  const BiosCase cases[] = {
      {"key a", 'a', 0x1E},          {"key A", 'A', 0x1E},      {"key 1", '1', 0x02},
      {"key !", '!', 0x02},          {"key =", '=', 0x0D},      {"key p", 'p', 0x19},
      {"key }", '}', 0x1B},          {"key ~", '~', 0x29},      {"key |", '|', 0x2B},
      {"key z", 'z', 0x2C},          {"key ?", '?', 0x35},      {"text  ", ' ', 0x39},
      {"key Enter", 0x0D, 0x1C},     {"key Esc", 0x1B, 0x01},   {"key Tab", 0x09, 0x0F},
      {"key Backspace", 0x08, 0x0E}, {"key Up", 0x00, 0x48},    {"key Down", 0x00, 0x50},
      {"key Left", 0x00, 0x4B},      {"key Right", 0x00, 0x4D}, {"key Home", 0x00, 0x47},
      {"key End", 0x00, 0x4F},       {"key Del", 0x00, 0x53},
  };
  for (const BiosCase& c : cases) {
    BiosKey key = BiosKeyOf(Script(c.keys).at(0));
    EXPECT_EQ(key.character, c.character) << c.keys;
    EXPECT_EQ(key.scanCode, c.scanCode) << c.keys;
  }
}

// The menu as the program leaves it (with the cursor pad), unframed at screen row 0, column
// 60, and the prompt: one fill-in field of 63 cells on row 2, unframed at row 10, column 7.
Window MenuWindow() {
  // The window is unframed at row 0, column 60, so screen cell (r, c) is window cell (r, c − 60).
  // A click at 4,65 therefore lands on window row 4, column 5, which is index 2. takesInput is
  // what lets the cursor pad move the pointer, as the standard-processing test shows.
  Window window = MakeWindow("", 7, 20);
  window.framed = false;
  window.row = 0;
  window.column = 60;
  window.fields = MenuTable();
  window.options.takesInput = true;
  return window;
}

Window PromptWindow() {
  // The text puts "Name:" on row 0 and a blank on row 1. The one field is cells 1 to 63 of row 2.
  // Prompt bits 11h ask for every field's cells packed.
  Window window = MakeWindow("", 4, 65);
  window.framed = false;
  window.row = 10;
  window.column = 7;
  std::string text = "Name:\r\n ";
  WriteText(window, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  window.fields.bits = kPromptBits;
  window.fields.twoLetter = true;
  window.fields.entries = {{2, 1, 2, 63, 0x80, 0, 0, 0}};
  return window;
}

Window NoWindow() {
  return Window{};
}

// The typed text padded with blanks to the prompt field's 63 cells.
Bytes Cells(const std::string& typed) {
  // typed must not exceed 63 characters, or the subtraction wraps.
  std::string cells = typed + std::string(63 - typed.size(), ' ');
  return Bytes(cells.begin(), cells.end());
}

struct ReadCase {
  const char* name;
  Window (*make)();
  std::uint16_t flags;
  const char* keys;
  Bytes bytes;
  std::uint8_t status;
};

// Flag bit 0 asks for a field read instead of a single keystroke.
constexpr std::uint16_t kField = dv_api::kKeyboardFieldMode;

// The bytes are the character, or 00h for extended keys, and the status is the scan code. A
// used-up source answers as Esc and clicks are skipped. A read line is returned as-is with status
// 0. The field flag alone, or fields alone, still give a keystroke read. waits counts calls of the
// wait callback, once per read.
TEST(KeyboardRead, KeystrokeModeGivesTheCharacterAndTheScanCodeAsStatus) {
  const ReadCase cases[] = {
      {"a character", NoWindow, 0, "key a", {'a'}, 0x1E},
      {"an extended key", NoWindow, 0, "key Up", {0x00}, 0x48},
      {"a used-up source reads as Esc", NoWindow, 0, "", {0x1B}, 0x01},
      {"clicks are passed over",
       NoWindow,
       0,
       "click left 0 0\nclick right 1 1\nkey Enter",
       {0x0D},
       0x1C},
      {"a read line", NoWindow, 0, "read 00 3B", {0x00, 0x3B}, 0x00},
      {"fields without flag bit 0", MenuWindow, 0, "key Down", {0x00}, 0x50},
      {"flag bit 0 in a window without fields", NoWindow, kField, "key x", {'x'}, 0x2D},
  };
  for (const ReadCase& c : cases) {
    Window window = c.make();
    ScriptKeySource keys(Script(c.keys));
    int waits = 0;
    ReadResult result = ReadKeyboard(&window, c.flags, keys, [&waits] { ++waits; });
    EXPECT_EQ(result.bytes, c.bytes) << c.name;
    EXPECT_EQ(result.status, c.status) << c.name;
    EXPECT_EQ(waits, 1) << c.name;
  }
  ScriptKeySource keys(Script("key b"));
  // A null window with the field flag is also a keystroke read.
  EXPECT_EQ(ReadKeyboard(nullptr, kField, keys, [] {}).bytes, Bytes{'b'}) << "no window";
}

// Status is 0 for Enter or a read line, 1 for a choice by letters or a left press, 2 for a right
// press anywhere in the window, and 1Bh for Esc or a used-up source. Presses outside the window,
// and left presses off select fields, are passed over. The menu answers in format 11, so Esc
// leaves no modified field to report. The prompt's format 01 returns its cells even on Esc. A read
// line replaces the answer.
TEST(KeyboardRead, FieldModeEndsByEnterChoiceButtonOrEscWithItsStatus) {
  const ReadCase cases[] = {
      {"menu: Enter chooses the pointer", MenuWindow, kField, "key Down Enter", {3, 'Y'}, 0x00},
      {"menu: two letters", MenuWindow, kField, "text xy", {4, 'Y'}, 0x01},
      {"menu: a left press on an item", MenuWindow, kField, "click left 4 65", {3, 'Y'}, 0x01},
      {"menu: a left press on the echo field does nothing",
       MenuWindow,
       kField,
       "click left 2 69\nkey Esc",
       {},
       0x1B},
      {"menu: a right press in the window", MenuWindow, kField, "click right 6 79", {}, 0x02},
      {"menu: a right press on an item chooses nothing",
       MenuWindow,
       kField,
       "click right 3 61",
       {},
       0x02},
      {"menu: presses outside the window",
       MenuWindow,
       kField,
       "click right 7 60\nclick left 0 59\nkey Esc",
       {},
       0x1B},
      {"menu: Esc", MenuWindow, kField, "key Down Esc", {}, 0x1B},
      {"menu: a used-up source", MenuWindow, kField, "text x", {}, 0x1B},
      {"menu: a read line", MenuWindow, kField, "key Down\nread 07 08", {7, 8}, 0x00},
      {"menu: an empty read line", MenuWindow, kField, "read", {}, 0x00},
      {"prompt: Enter", PromptWindow, kField, "text ab c \nkey Enter", Cells("ab c "), 0x00},
      {"prompt: Enter at once", PromptWindow, kField, "key Enter", Cells(""), 0x00},
      {"prompt: Esc", PromptWindow, kField, "text abc\nkey Esc", Cells("abc"), 0x1B},
      {"prompt: a used-up source", PromptWindow, kField, "text abc", Cells("abc"), 0x1B},
      {"prompt: a right press", PromptWindow, kField, "text abc\nclick right 11 40", Cells("abc"),
       0x02},
      {"prompt: a left press is no status press", PromptWindow, kField,
       "click left 11 40\ntext d\nkey Enter", Cells("d"), 0x00},
      {"prompt: a read line", PromptWindow, kField, "text abc\nread 41", {'A'}, 0x00},
  };
  for (const ReadCase& c : cases) {
    Window window = c.make();
    ScriptKeySource keys(Script(c.keys));
    int waits = 0;
    ReadResult result = ReadKeyboard(&window, c.flags, keys, [&waits] { ++waits; });
    EXPECT_EQ(result.bytes, c.bytes) << c.name;
    EXPECT_EQ(result.status, c.status) << c.name;
    EXPECT_EQ(waits, 1) << c.name;
  }
}

std::vector<std::uint8_t> Types(const Window& window) {
  std::vector<std::uint8_t> types;
  for (const FieldEntry& entry : window.fields.entries) types.push_back(entry.type);
  return types;
}

// After the read, currentSelect holds the pointer's field number and currentInput is 0, since the
// menu has no fill-in field. A choice sets bit 1 (selected) and bit 0 (modified), giving C3h.
// Header bit 2 (04h) clears the modified bit on return, leaving C2h. Esc and a right press only
// move the pointer: Down from index 1 gives field 3.
TEST(KeyboardRead, TheReadLeavesInTheTableWhatDesqviewWrites) {
  struct Case {
    const char* name;
    std::uint8_t bits;
    const char* keys;
    std::uint8_t currentSelect;
    Bytes types;
  };
  const Case cases[] = {
      {"a choice: selected and modified", kMenuBits, "text ac", 3, {0x40, 0xC0, 0xC3, 0xC0}},
      {"Enter on the pointer", kMenuBits, "key End Enter", 4, {0x40, 0xC0, 0xC0, 0xC3}},
      {"header bit 2 clears modified on return",
       kMenuBits | 0x04,
       "text ac",
       3,
       {0x40, 0xC0, 0xC2, 0xC0}},
      {"Esc: the pointer moved, nothing chosen",
       kMenuBits,
       "key Down Esc",
       3,
       {0x40, 0xC0, 0xC0, 0xC0}},
      {"a right press", kMenuBits, "key Down\nclick right 0 60", 3, {0x40, 0xC0, 0xC0, 0xC0}},
  };
  for (const Case& c : cases) {
    Window window = MenuWindow();
    window.fields.bits = c.bits;
    ScriptKeySource keys(Script(c.keys));
    ReadKeyboard(&window, kField, keys, [] {});
    EXPECT_EQ(window.fields.currentSelect, c.currentSelect) << c.name;
    EXPECT_EQ(window.fields.currentInput, 0) << c.name;
    EXPECT_EQ(Types(window), c.types) << c.name;
  }
}

TEST(KeyboardRead, EnterInStandardProcessingChoosesNothing) {
  Window window = MenuWindow();
  window.options.takesInput = false;  // BCh, or no BDh
  // With takesInput false, Down is ignored. The pointer stays on field 2, and Enter ends the read
  // with status 0 and no choice.
  ScriptKeySource keys(Script("key Down Enter"));
  ReadResult result = ReadKeyboard(&window, kField, keys, [] {});
  EXPECT_EQ(result.bytes, Bytes{});
  EXPECT_EQ(result.status, 0x00);
  EXPECT_EQ(window.fields.currentSelect, 2) << "the cursor pad did not move the pointer";
}

// The first read leaves currentSelect at 3. Clearing the low two type bits, which hold the
// selected and modified marks, lets the second read start its pointer there, and Enter chooses
// field 3 again. peek shows that the two reads used every key.
TEST(KeyboardRead, ThePointerStaysOnTheFieldChosenUntilTheProgramMovesIt) {
  Window window = MenuWindow();
  ScriptKeySource keys(Script("key Down Enter\nkey Enter"));
  EXPECT_EQ(ReadKeyboard(&window, kField, keys, [] {}).bytes, (Bytes{3, 'Y'}));
  EXPECT_EQ(window.fields.currentSelect, 3);
  for (FieldEntry& entry : window.fields.entries) entry.type &= 0xFC;  // as FEh leaves it
  EXPECT_EQ(ReadKeyboard(&window, kField, keys, [] {}).bytes, (Bytes{3, 'Y'}));
  EXPECT_FALSE(keys.peek().has_value());
}

// Field 2's selected and modified bits survive the first read, so format 11 reports it again
// beside the new choice, field 4.
TEST(KeyboardRead, WithoutTheProgramsResetEarlierChoicesAreReportedAgain) {
  Window window = MenuWindow();
  ScriptKeySource keys(Script("text ab\ntext xy"));
  EXPECT_EQ(ReadKeyboard(&window, kField, keys, [] {}).bytes, (Bytes{2, 'Y'}));
  EXPECT_EQ(ReadKeyboard(&window, kField, keys, [] {}).bytes, (Bytes{2, 'Y', 4, 'Y'}));
}

// Plays a script and notes the echo cell's character each time a key is waited for, as the
// terminal shows the screen before every wait.
class EchoWatch : public KeySource {
 public:
  EchoWatch(const Window& window, const std::string& script)
      : window_(window), keys_(Script(script)) {}
  std::optional<KeyEvent> next() override {
    // The cell is noted before the key is taken, so the first character shows the screen before
    // any key. Row 2, column 9 is the echo field.
    shown += char(CellAt(window_, 2, 9)->character);
    return keys_.next();
  }
  std::optional<KeyEvent> peek() override { return keys_.peek(); }
  std::string shown;

 private:
  const Window& window_;
  ScriptKeySource keys_;
};

// The echo cell shows a first letter only while a second is awaited. In "qxz", q starts nothing, x
// shows, and z, completing nothing, blanks it again, giving four waits: "  x ". After the read the
// cell is blank and the echo field's type keeps 40h.
TEST(KeyboardRead, TheEchoFieldShowsTheFirstKeyWhileTheSecondIsAwaited) {
  struct Case {
    const char* keys;
    const char* shown;  // the echo cell at each wait for a key
    Bytes bytes;
  };
  const Case cases[] = {
      {"text xy", " x", {4, 'Y'}},
      {"text Xy", " X", {4, 'Y'}},          // as typed
      {"text qxz\nkey Esc", "  x ", {}},    // a first key that starts nothing shows nothing
      {"text x\nkey Down Esc", " x ", {}},  // another key drops it
      {"text x\nclick left 10 0\nkey Esc", " x ", {}},
  };
  for (const Case& c : cases) {
    Window window = MenuWindow();
    EchoWatch keys(window, c.keys);
    ReadResult result = ReadKeyboard(&window, kField, keys, [] {});
    EXPECT_EQ(keys.shown, c.shown) << c.keys;
    EXPECT_EQ(result.bytes, c.bytes) << c.keys;
    EXPECT_EQ(CellAt(window, 2, 9)->character, ' ') << c.keys << ": blank once input ends";
    EXPECT_EQ(window.fields.entries[0].type, 0x40) << c.keys << ": never modified";
  }
}

// Cells 1 to 4 hold dots before the read. The wait callback sees them still there, then editing
// works on the window's own cells. Home and overtype give "xy..", while insert under
// kKeyboardInsert gives "xy....". End goes past the dots, so z lands in cell 5. The answer is
// exactly the 63 cells, and the type gains the modified bit, 81h.
TEST(KeyboardRead, TheFillInFieldIsEditedInTheWindowsCells) {
  struct Case {
    const char* name;
    std::uint16_t flags;
    const char* keys;
    std::string answer;
  };
  const Case cases[] = {
      {"overtype without flag bit 2", kField, "key Home\ntext xy\nkey Enter", "xy.."},
      {"insert with flag bit 2", kField | dv_api::kKeyboardInsert, "key Home\ntext xy\nkey Enter",
       "xy...."},
      {"typing past the text", kField, "key End\ntext z\nkey Enter", "....z"},
  };
  for (const Case& c : cases) {
    Window window = PromptWindow();
    for (int column = 1; column <= 4; ++column) CellAt(window, 2, column)->character = '.';
    ScriptKeySource keys(Script(c.keys));
    std::string shownAtWait;
    ReadResult result = ReadKeyboard(&window, c.flags, keys, [&] {
      for (int column = 1; column <= 5; ++column)
        shownAtWait += char(CellAt(window, 2, column)->character);
    });
    EXPECT_EQ(shownAtWait, ".... ") << c.name << ": the field is not cleared";
    EXPECT_EQ(result.bytes, Cells(c.answer)) << c.name;
    std::string cells;
    for (int column = 1; column <= 63; ++column)
      cells += char(CellAt(window, 2, column)->character);
    EXPECT_EQ(std::string(result.bytes.begin(), result.bytes.end()), cells)
        << c.name << ": the answer is what the cells show";
    EXPECT_EQ(window.fields.entries[0].type, 0x81) << c.name << ": modified";
    EXPECT_EQ(CellAt(window, 0, 0)->character, 'N') << c.name << ": the rest is untouched";
  }
}

// End, Left and Del on an all-blank field leave its cells unchanged, so the type stays 80h.
// currentInput becomes 1, the number of the field typed in.
TEST(KeyboardRead, AFillInFieldLeftAsItWasIsNotModified) {
  Window window = PromptWindow();
  ScriptKeySource keys(Script("key End Left Del Enter"));
  ReadKeyboard(&window, kField, keys, [] {});
  EXPECT_EQ(window.fields.entries[0].type, 0x80);
  EXPECT_EQ(window.fields.currentInput, 1);
}

// A second fill-in (field 2, row 3) and a select field (field 3) join the prompt. currentInput 2
// sends typing to row 3. Both 0 and 3, which names a select field, send it to the first fill-in on
// row 2. The read then stores the field used, row − 1.
TEST(KeyboardRead, TypingGoesToTheFillInFieldHeaderByteTwoNames) {
  struct Case {
    std::uint8_t currentInput;
    int row;  // where "hi" lands
  };
  for (const Case c : {Case{2, 3}, Case{0, 2}, Case{3, 2} /* names no fill-in field */}) {
    Window window = PromptWindow();
    window.fields.entries.push_back({3, 1, 3, 10, 0x80, 0, 0, 0});
    window.fields.entries.push_back({1, 50, 1, 55, 0xC0, 'Q', 0, 'Q'});
    window.fields.currentInput = c.currentInput;
    ScriptKeySource keys(Script("text hi\nkey Enter"));
    ReadKeyboard(&window, kField, keys, [] {});
    EXPECT_EQ(CellAt(window, c.row, 1)->character, 'h') << int(c.currentInput);
    // 5 − row is the other fill-in's row, which must stay blank.
    EXPECT_EQ(CellAt(window, 5 - c.row, 1)->character, ' ') << int(c.currentInput);
    EXPECT_EQ(window.fields.currentInput, c.row - 1) << int(c.currentInput);
  }
}

}  // namespace
}  // namespace desk
