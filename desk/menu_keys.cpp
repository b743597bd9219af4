// Menu navigation and selection, one key at a time.
#include "desk/menu_keys.h"

#include <algorithm>
#include <vector>

namespace desk {

namespace {

// Only ASCII letters change case; any other byte is returned as is.
char Upper(char c) {
  return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

bool SameLetter(char typed, std::uint8_t id) {
  return Upper(typed) == Upper(char(id));
}

// Moves the highlight by step item fields, or to the first (step < -1) or last (step > 1).
MenuOutcome Move(const FieldTable& table, MenuState& state, int step) {
  std::vector<int> items = ItemFields(table);
  state.pending = 0;
  if (items.empty()) return {};
  auto at = std::find(items.begin(), items.end(), state.selected);
  // A highlight that is not on an item is treated as the first item. From there Down moves to the
  // second item and Up stays on the first.
  int index = at == items.end() ? 0 : int(at - items.begin());
  if (step < -1) index = 0;
  if (step > 1) index = int(items.size()) - 1;
  // With items {2,5,7} and 5 highlighted: Up gives 2, a second Up stays at 2 through the clamp,
  // and End gives 7.
  if (step == -1 || step == 1) index = std::clamp(index + step, 0, int(items.size()) - 1);
  state.selected = items[std::size_t(index)];
  return {};
}

MenuOutcome Select(MenuState& state, int index) {
  state.pending = 0;
  state.selected = index;
  return {MenuOutcome::Kind::kSelect, index + 1};
}

MenuOutcome Enter(const FieldTable& table, MenuState& state) {
  // An out-of-range highlight falls back to the first item field; with no items Enter returns the
  // waiting outcome.
  if (state.selected < 0 || state.selected >= int(table.entries.size())) {
    state.selected = FirstItemField(table);
  }
  if (state.selected < 0) return {};
  return Select(state, state.selected);
}

MenuOutcome Character(const FieldTable& table, MenuState& state, char c) {
  std::vector<int> items = ItemFields(table);
  // Items are scanned in table order. With no first character pending, the first item whose byte6
  // matches makes c the pending one. With IDs "AB" and "AC", typing a then c selects the second
  // item.
  for (int index : items) {
    const FieldEntry& entry = table.entries[std::size_t(index)];
    if (state.pending == 0 && SameLetter(c, entry.byte6)) {
      state.pending = c;
      return {};
    }
    if (state.pending != 0 && SameLetter(state.pending, entry.byte6) &&
        SameLetter(c, entry.byte8)) {
      return Select(state, index);
    }
  }
  // A second character that completes no ID drops the pending one and is not tried again as a new
  // first character.
  state.pending = 0;
  return {};
}

MenuOutcome Leave(MenuState& state) {
  state.pending = 0;
  return {MenuOutcome::Kind::kEmpty, 0};
}

}  // namespace

MenuOutcome MenuKey(const FieldTable& table, MenuState& state, const KeyEvent& event) {
  switch (event.key) {
    case Key::kUp:
      return Move(table, state, -1);
    case Key::kDown:
      return Move(table, state, 1);
    case Key::kHome:
      return Move(table, state, -2);
    case Key::kEnd:
      return Move(table, state, 2);
    case Key::kEnter:
      return Enter(table, state);
    case Key::kEsc:
      return Leave(state);
    case Key::kChar:
      return Character(table, state, event.ch);
    // Any other key also drops a pending first ID character.
    default:
      state.pending = 0;
      return {};
  }
}

}  // namespace desk
