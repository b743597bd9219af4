// Pointer movement and choosing by keys among a table's select fields, one key at a time.
#include "desk/window/menu_keys.h"

#include <algorithm>
#include <vector>

namespace desk {

namespace {

char Upper(char c) {
  // Only ASCII a to z are folded; every other byte compares as it stands.
  return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

bool SameLetter(char typed, std::uint8_t key) {
  // A key byte of 0 never matches, which leaves such entries to the mouse.
  return key != 0 && Upper(typed) == Upper(char(key));
}

std::vector<int> SelectFields(const FieldTable& table) {
  std::vector<int> selects;
  for (int i = 0; i < int(table.entries.size()); ++i) {
    if (IsSelectField(table.entries[std::size_t(i)])) selects.push_back(i);
  }
  return selects;
}

// Moves the pointer by step select fields, or to the first (step < -1) or last (step > 1).
int Move(const FieldTable& table, MenuState& state, int step) {
  // Select-field indices in table order.
  std::vector<int> selects = SelectFields(table);
  if (selects.empty()) return -1;
  auto at = std::find(selects.begin(), selects.end(), state.pointer);
  // A pointer on no select field (such as -1) counts as the first, so Down from none lands on the
  // second select field.
  int index = at == selects.end() ? 0 : int(at - selects.begin());
  if (step < -1) index = 0;
  if (step > 1) index = int(selects.size()) - 1;
  // Clamping rather than wrapping: Up on the first select field stays there.
  if (step == -1 || step == 1) index = std::clamp(index + step, 0, int(selects.size()) - 1);
  state.pointer = selects[std::size_t(index)];
  // Moving never chooses, so this always returns -1.
  return -1;
}

int Character(const FieldTable& table, MenuState& state, char c) {
  // The pending key is taken and cleared at once, so a second key that completes no entry drops
  // both keys.
  char first = state.pending;
  state.pending = 0;
  for (int index : SelectFields(table)) {
    const FieldEntry& entry = table.entries[std::size_t(index)];
    if (!table.twoLetter && SameLetter(c, entry.firstKey)) return index;
    // A first key pends as soon as any select field starts with it. With entries keyed "SA" and
    // "SB", 's' pends and 'b' then chooses the second.
    if (table.twoLetter && first == 0 && SameLetter(c, entry.firstKey)) {
      state.pending = c;
      return -1;
    }
    if (table.twoLetter && first != 0 && SameLetter(first, entry.firstKey) &&
        SameLetter(c, entry.secondKey)) {
      return index;
    }
  }
  return -1;
}

}  // namespace

int MenuKey(const FieldTable& table, MenuState& state, const KeyEvent& event, bool cursorPad) {
  // Characters choose only with header bit 6; otherwise they fall through, dropping any pending
  // first key.
  if (event.key == Key::kChar && (table.bits & kChoiceByKeys)) {
    return Character(table, state, event.ch);
  }
  state.pending = 0;
  if (!cursorPad) return -1;
  switch (event.key) {
    case Key::kUp:
      return Move(table, state, -1);
    case Key::kDown:
      return Move(table, state, 1);
    case Key::kHome:
      return Move(table, state, -2);
    case Key::kEnd:
      return Move(table, state, 2);
    default:
      return -1;
  }
}

int StartingPointer(const FieldTable& table) {
  // currentSelect is numbered from 1, so subtracting 1 gives the index; 0, or a number naming a
  // field that is not a select field, falls back to the first select field.
  if (NumberedField(table, table.currentSelect, IsSelectField)) return table.currentSelect - 1;
  return FirstField(table, IsSelectField);
}

}  // namespace desk
