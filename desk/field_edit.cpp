// Input field editing.
#include "desk/field_edit.h"

namespace desk {

namespace {

EditOutcome Insert(FieldEdit& edit, char c) {
  // Bytes below 20h and a full field are ignored, which keeps text.size() at most width. Bytes
  // from 80h up pass the test through the unsigned cast.
  if (static_cast<unsigned char>(c) < 0x20 || edit.text.size() >= edit.width) {
    return EditOutcome::kWait;
  }
  // The cursor advances past the inserted character, so the next one lands after it.
  edit.text.insert(edit.cursor++, 1, c);
  return EditOutcome::kWait;
}

EditOutcome Backspace(FieldEdit& edit) {
  // Removes the character before the cursor; at position 0 nothing changes.
  if (edit.cursor > 0) edit.text.erase(--edit.cursor, 1);
  return EditOutcome::kWait;
}

EditOutcome Delete(FieldEdit& edit) {
  // Removes the character under the cursor; at the end of the text nothing changes.
  if (edit.cursor < edit.text.size()) edit.text.erase(edit.cursor, 1);
  return EditOutcome::kWait;
}

EditOutcome MoveTo(FieldEdit& edit, std::size_t position) {
  // Clamps to the text length, so Right at the end stays put.
  edit.cursor = position > edit.text.size() ? edit.text.size() : position;
  return EditOutcome::kWait;
}

}  // namespace

EditOutcome EditKey(FieldEdit& edit, const KeyEvent& event) {
  switch (event.key) {
    case Key::kChar:
      return Insert(edit, event.ch);
    case Key::kBackspace:
      return Backspace(edit);
    case Key::kDel:
      return Delete(edit);
    case Key::kLeft:
      // Left at 0 stays at 0 rather than wrapping the unsigned cursor.
      return MoveTo(edit, edit.cursor == 0 ? 0 : edit.cursor - 1);
    case Key::kRight:
      return MoveTo(edit, edit.cursor + 1);
    case Key::kHome:
      return MoveTo(edit, 0);
    case Key::kEnd:
      return MoveTo(edit, edit.text.size());
    case Key::kEnter:
      return EditOutcome::kAccept;
    case Key::kEsc:
      return EditOutcome::kCancel;
    default:
      return EditOutcome::kWait;
  }
}

}  // namespace desk
