// The questions the desk asks of a field table.
#include "desk/field_table.h"

namespace desk {

bool IsSelectField(const FieldEntry& entry) {
  return (entry.type & 0x40) != 0;
}

bool IsInputField(const FieldEntry& entry) {
  // Masking C0h requires 80h set and 40h clear, so a type with both bits counts as a select field
  // only.
  return (entry.type & 0xC0) == 0x80;
}

// One pass gathers every select field and, separately, those with 80h. Types 40h, C0h, 40h give
// {1}; types 40h, 40h give {0, 1}.
std::vector<int> ItemFields(const FieldTable& table) {
  std::vector<int> items;
  std::vector<int> selects;
  for (int i = 0; i < int(table.entries.size()); ++i) {
    const FieldEntry& entry = table.entries[i];
    if (!IsSelectField(entry)) continue;
    selects.push_back(i);
    if (entry.type & 0x80) items.push_back(i);
  }
  return items.empty() ? selects : items;
}

int FirstItemField(const FieldTable& table) {
  std::vector<int> items = ItemFields(table);
  return items.empty() ? -1 : items.front();
}

bool FieldCovers(const FieldEntry& entry, int row, int column) {
  // The bounds are inclusive at both ends.
  return row >= entry.firstRow && row <= entry.lastRow && column >= entry.firstColumn &&
         column <= entry.lastColumn;
}

int FieldWidth(const FieldEntry& entry) {
  if (entry.lastRow < entry.firstRow || entry.lastColumn < entry.firstColumn) return 0;
  // Rows 2 to 3 and columns 10 to 14 give 2 × 5 = 10 cells.
  return (entry.lastRow - entry.firstRow + 1) * (entry.lastColumn - entry.firstColumn + 1);
}

}  // namespace desk
