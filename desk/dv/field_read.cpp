// The field manager: keys and presses worked on the window's select, fill-in and echo fields.
#include "desk/dv/field_read.h"

#include <algorithm>
#include <string>

#include "desk/guest/guest.h"
#include "desk/window/field_edit.h"
#include "desk/window/menu_click.h"
#include "desk/window/menu_keys.h"
#include "desk/window/read_answer.h"

namespace desk {

namespace {

struct FieldManager {
  Window& window;
  MenuState menu;
  int input = -1;  // the fill-in field typing goes to (index), -1 for none
  FieldEdit edit;
  char echoed = 0;  // what the echo fields show, 0 for nothing
};

// Writes the edit's text into the fill-in field's cells and puts the cursor at its typing cell.
void ShowInput(FieldManager& m) {
  const FieldEntry& field = m.window.fields.entries[std::size_t(m.input)];
  int width = std::max(field.lastColumn - field.firstColumn + 1, 1);
  for (std::size_t i = 0; i < m.edit.text.size(); ++i) {
    Cell* cell =
        CellAt(m.window, field.firstRow + int(i) / width, field.firstColumn + int(i) % width);
    if (cell) cell->character = std::uint8_t(m.edit.text[i]);
  }
  int at = int(std::min(m.edit.cursor, m.edit.text.empty() ? 0 : m.edit.text.size() - 1));
  SetCursor(m.window, field.firstRow + at / width, field.firstColumn + at % width);
}

void StartInput(FieldManager& m, bool insert) {
  FieldTable& table = m.window.fields;
  m.input = NumberedField(table, table.currentInput, IsFillInField)
                ? table.currentInput - 1
                : FirstField(table, IsFillInField);
  table.currentInput = std::uint8_t(m.input + 1);
  if (m.input < 0) return;
  FieldEntry field = table.entries[std::size_t(m.input)];
  m.edit.insert = insert;
  std::vector<std::uint8_t> cells = FieldData(m.window, field);
  m.edit.text.assign(cells.begin(), cells.end());
  ShowInput(m);
}

// The echo fields show the pending first key in their first cell, blanks elsewhere.
void ShowEcho(FieldManager& m) {
  if (m.menu.pending == m.echoed) return;
  m.echoed = m.menu.pending;
  for (const FieldEntry& field : m.window.fields.entries) {
    if (!IsEchoField(field)) continue;
    for (int row = field.firstRow; row <= field.lastRow; ++row) {
      for (int column = field.firstColumn; column <= field.lastColumn; ++column) {
        bool first = row == field.firstRow && column == field.firstColumn;
        if (Cell* cell = CellAt(m.window, row, column)) {
          cell->character = std::uint8_t(first && m.echoed ? m.echoed : ' ');
        }
      }
    }
  }
}

void Choose(FieldManager& m, int field) {
  m.window.fields.entries[std::size_t(field)].type |= kSelectedBit | kModifiedBit;
  m.menu.pointer = field;
}

ReadResult End(FieldManager& m, std::uint8_t status) {
  m.menu.pending = 0;
  ShowEcho(m);
  FieldTable& table = m.window.fields;
  table.currentSelect = std::uint8_t(m.menu.pointer + 1);
  // No more than the desk's area takes: the read's answer goes there.
  ReadResult result{FieldReadAnswer(m.window, kDeskAreaSize), status};
  if (table.bits & kClearModifiedOnReturn) {
    for (FieldEntry& entry : table.entries) entry.type &= std::uint8_t(~kModifiedBit);
  }
  return result;
}

// A key typed: to the fill-in field when there is one, else to the select fields. True when it
// chose a select field.
bool TypeKey(FieldManager& m, const KeyEvent& event) {
  if (m.input < 0) {
    int chosen = MenuKey(m.window.fields, m.menu, event, m.window.options.takesInput);
    if (chosen >= 0) Choose(m, chosen);
    return chosen >= 0;
  }
  std::string before = m.edit.text;
  EditKey(m.edit, event);
  if (m.edit.text != before) {
    m.window.fields.entries[std::size_t(m.input)].type |= kModifiedBit;
  }
  ShowInput(m);
  return false;
}

}  // namespace

ReadResult ReadFields(Window& window, bool insert, KeySource& keys,
                      const std::function<void()>& waiting) {
  FieldManager m{window, {StartingPointer(window.fields), 0}, -1, {}, 0};
  window.fields.currentSelect = std::uint8_t(m.menu.pointer + 1);
  StartInput(m, insert);
  waiting();
  for (;;) {
    std::optional<KeyEvent> event = keys.next();
    if (!event) return End(m, dv_api::kStatusEsc);
    if (event->kind == KeyEvent::Kind::kRead) {
      m.menu.pending = 0;
      ShowEcho(m);
      return {event->bytes, dv_api::kStatusEnter};
    }
    if (event->kind == KeyEvent::Kind::kClick) {
      m.menu.pending = 0;
      ClickOutcome click = MenuClick(window, *event);
      if (click.kind == ClickOutcome::Kind::kChoose) Choose(m, click.field);
      bool right = event->button == MouseButton::kRight;
      if (click.kind != ClickOutcome::Kind::kNothing) {
        return End(m, right ? dv_api::kStatusRightButton : dv_api::kStatusLeftOrChoice);
      }
    } else if (event->key == Key::kEsc) {
      return End(m, dv_api::kStatusEsc);
    } else if (event->key == Key::kEnter) {
      bool cursorPad = window.options.takesInput;
      if (cursorPad && m.input < 0 && m.menu.pointer >= 0) Choose(m, m.menu.pointer);
      return End(m, dv_api::kStatusEnter);
    } else if (TypeKey(m, *event)) {
      return End(m, dv_api::kStatusLeftOrChoice);
    }
    ShowEcho(m);
  }
}

}  // namespace desk
