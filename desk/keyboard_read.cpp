// Keyboard reads in menu, input and plain mode.
#include "desk/keyboard_read.h"

#include <algorithm>

#include "desk/desk.h"
#include "desk/field_edit.h"
#include "desk/menu_click.h"
#include "desk/menu_keys.h"

namespace desk {

namespace {

// An empty answer with status 1Bh.
ReadResult Cancelled() {
  return {{}, kStatusCancelled};
}

// A scripted read's bytes go out unchanged with status 00h.
ReadResult Answered(const KeyEvent& event) {
  return {event.bytes, kStatusAccepted};
}

ReadResult ReadMenu(Window& window, KeySource& keys, const std::function<void()>& waiting) {
  MenuState state{window.selected, 0};
  // A stored selection that indexes no entry, such as -1 or one past a new, shorter table, falls
  // back to the first item field. Menu mode is chosen only when a select field exists, so that
  // fallback is never -1.
  if (state.selected < 0 || state.selected >= int(window.fields.entries.size())) {
    state.selected = FirstItemField(window.fields);
  }
  // The selection is written back before waiting(), so the window shows the highlight once it is
  // ready.
  window.selected = state.selected;
  waiting();
  for (;;) {
    std::optional<KeyEvent> event = keys.next();
    if (!event) return Cancelled();
    if (event->kind == KeyEvent::Kind::kRead) return Answered(*event);
    // A click goes to MenuClick, which gets the whole window; a key goes to MenuKey with only the
    // field table.
    MenuOutcome outcome = event->kind == KeyEvent::Kind::kClick
                              ? MenuClick(window, state, *event)
                              : MenuKey(window.fields, state, *event);
    // The window follows the selection after every event, so each highlight move is shown.
    window.selected = state.selected;
    if (outcome.kind == MenuOutcome::Kind::kEmpty) return Cancelled();
    // A selection answers with one byte, the field's index, with the default status 00h.
    if (outcome.kind == MenuOutcome::Kind::kSelect) return {{std::uint8_t(outcome.field)}};
  }
}

// The input field: the one F4h named when it is an input field, else the first.
const FieldEntry& InputField(const Window& window) {
  const auto& entries = window.fields.entries;
  // currentField counts from 1, so 0 or a number past the table names nothing and the first input
  // field is used.
  int named = window.currentField - 1;
  if (named >= 0 && named < int(entries.size()) && IsInputField(entries[std::size_t(named)])) {
    return entries[std::size_t(named)];
  }
  // Only input mode reaches here, and ModeOf chose it because an input field exists, so find_if
  // finds one.
  return *std::find_if(entries.begin(), entries.end(), IsInputField);
}

// Shows the text in the field's cells, row by row, blanks after it, and puts the cursor there.
void ShowField(Window& window, const FieldEntry& field, const FieldEdit& edit) {
  int width = field.lastColumn - field.firstColumn + 1;
  for (int i = 0; i < FieldWidth(field); ++i) {
    // Cell i lies at row i / width and column i % width. For columns 10 to 14 (width 5), i = 7 is
    // row firstRow + 1, column 12. A cell CellAt cannot give is skipped.
    Cell* cell = CellAt(window, field.firstRow + i / width, field.firstColumn + i % width);
    if (cell) cell->character = std::size_t(i) < edit.text.size() ? edit.text[i] : ' ';
  }
  // The cursor stops on the field's last cell. With width 10 and ten characters typed, cursor 10
  // shows at cell 9; width 0 shows at cell 0.
  int at = int(std::min(edit.cursor, edit.width > 0 ? edit.width - 1 : 0));
  SetCursor(window, field.firstRow + at / std::max(width, 1),
            field.firstColumn + at % std::max(width, 1));
}

ReadResult ReadInput(Window& window, KeySource& keys, const std::function<void()>& waiting) {
  const FieldEntry field = InputField(window);
  // The edit width is capped at kDeskAreaSize, the size of the desk's area in the caller's memory.
  FieldEdit edit{"", 0, std::min<std::size_t>(std::size_t(FieldWidth(field)), kDeskAreaSize)};
  // The field is shown blank before waiting(), so input starts in an empty field.
  ShowField(window, field, edit);
  waiting();
  for (;;) {
    std::optional<KeyEvent> event = keys.next();
    if (!event) return Cancelled();
    if (event->kind == KeyEvent::Kind::kRead) return Answered(*event);
    if (event->kind == KeyEvent::Kind::kClick) continue;  // the field takes keys only
    EditOutcome outcome = EditKey(edit, *event);
    // Redrawing comes before the outcome checks, so the field shows its final text even on Enter
    // or Esc.
    ShowField(window, field, edit);
    if (outcome == EditOutcome::kCancel) return Cancelled();
    // The accepted text goes out as its bytes with status 00h.
    if (outcome == EditOutcome::kAccept) return {{edit.text.begin(), edit.text.end()}};
  }
}

// A click is no key: the read waits on for one.
ReadResult ReadPlain(KeySource& keys, const std::function<void()>& waiting) {
  waiting();
  std::optional<KeyEvent> event = keys.next();
  while (event && event->kind == KeyEvent::Kind::kClick) event = keys.next();
  if (!event) return Cancelled();
  if (event->kind == KeyEvent::Kind::kRead) return Answered(*event);
  // A key that PlainKeyBytes does not map gives empty bytes with status 00h.
  return {PlainKeyBytes(*event)};
}

}  // namespace

ReadMode ModeOf(const Window* window) {
  if (!window) return ReadMode::kPlain;
  const auto& entries = window->fields.entries;
  // Select fields are checked first, so a table with both kinds of field reads as a menu.
  if (std::any_of(entries.begin(), entries.end(), IsSelectField)) return ReadMode::kMenu;
  if (std::any_of(entries.begin(), entries.end(), IsInputField)) return ReadMode::kInput;
  return ReadMode::kPlain;
}

std::vector<std::uint8_t> PlainKeyBytes(const KeyEvent& event) {
  switch (event.key) {
    case Key::kChar:
      return {std::uint8_t(event.ch)};
    case Key::kEnter:
      return {0x0D};
    case Key::kEsc:
      return {0x1B};
    case Key::kTab:
      return {0x09};
    case Key::kBackspace:
      return {0x08};
    case Key::kUp:
      return {0x00, 0x48};
    case Key::kDown:
      return {0x00, 0x50};
    case Key::kLeft:
      return {0x00, 0x4B};
    case Key::kRight:
      return {0x00, 0x4D};
    case Key::kHome:
      return {0x00, 0x47};
    case Key::kEnd:
      return {0x00, 0x4F};
    case Key::kDel:
      return {0x00, 0x53};
  }
  // Key values the switch does not list give no bytes.
  return {};
}

ReadResult ReadKeyboard(Window* window, KeySource& keys, const std::function<void()>& waiting) {
  switch (ModeOf(window)) {
    case ReadMode::kMenu:
      return ReadMenu(*window, keys, waiting);
    case ReadMode::kInput:
      return ReadInput(*window, keys, waiting);
    case ReadMode::kPlain:
      return ReadPlain(keys, waiting);
  }
  // Reached only for a value outside ReadMode's three.
  return Cancelled();
}

}  // namespace desk
