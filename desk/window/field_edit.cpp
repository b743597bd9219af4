// Fill-in field editing over the field's fixed row of cells.
#include "desk/window/field_edit.h"

#include <algorithm>

namespace desk {

namespace {

void Type(FieldEdit& edit, char c) {
  // Control characters below 20h are ignored, and so is typing when the cursor sits past the last
  // cell; that test also means text is not empty when back() is read. In insert mode the trailing
  // blank is dropped before the insert, so the length stays fixed: "AB " with the cursor at 0 and
  // 'X' typed becomes "XAB".
  if (static_cast<unsigned char>(c) < 0x20 || edit.cursor >= edit.text.size()) return;
  if (edit.insert) {
    if (edit.text.back() != ' ') return;
    edit.text.pop_back();
    edit.text.insert(edit.cursor, 1, c);
  } else {
    edit.text[edit.cursor] = c;
  }
  ++edit.cursor;
}

void Remove(FieldEdit& edit, std::size_t at) {
  // With the cursor just past the last cell this does nothing. Otherwise the erase and the
  // appended blank keep the field's length.
  if (at >= edit.text.size()) return;
  edit.text.erase(at, 1);
  edit.text.push_back(' ');
}

void Backspace(FieldEdit& edit) {
  // The cursor steps back first, so the cell removed is the one before it.
  if (edit.cursor > 0) Remove(edit, --edit.cursor);
}

void MoveTo(FieldEdit& edit, std::size_t position) {
  // Clamped to the length, so Right at the end stays put.
  edit.cursor = std::min(position, edit.text.size());
}

std::size_t PastLastCharacter(const std::string& text) {
  // For "AB  " this gives 2; an all-blank field gives 0.
  std::size_t last = text.find_last_not_of(' ');
  return last == std::string::npos ? 0 : last + 1;
}

}  // namespace

void EditKey(FieldEdit& edit, const KeyEvent& event) {
  switch (event.key) {
    case Key::kChar:
      return Type(edit, event.ch);
    case Key::kBackspace:
      return Backspace(edit);
    case Key::kDel:
      return Remove(edit, edit.cursor);
    case Key::kLeft:
      return MoveTo(edit, edit.cursor == 0 ? 0 : edit.cursor - 1);
    case Key::kRight:
      return MoveTo(edit, edit.cursor + 1);
    case Key::kHome:
      return MoveTo(edit, 0);
    case Key::kEnd:
      return MoveTo(edit, PastLastCharacter(edit.text));
    default:
      return;
  }
}

}  // namespace desk
