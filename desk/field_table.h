// A window's field table: the select and input fields that keyboard reads work on.
#ifndef SKIPJACK_DESK_FIELD_TABLE_H
#define SKIPJACK_DESK_FIELD_TABLE_H

#include <cstdint>
#include <vector>

namespace desk {

// One entry of a field table, its eight bytes in stream order.
struct FieldEntry {
  std::uint8_t firstRow = 0, firstColumn = 0, lastRow = 0, lastColumn = 0;
  std::uint8_t type = 0;
  std::uint8_t byte6 = 0, byte7 = 0, byte8 = 0;  // a select field's ID: byte6 and byte8
};

struct FieldTable {
  std::uint8_t mode = 0;
  std::uint8_t highlightAttribute = 0;
  std::uint8_t normalAttribute = 0;
  std::vector<FieldEntry> entries;
};

// Type bit 40h makes a select field; 80h without 40h an input field.
bool IsSelectField(const FieldEntry& entry);
bool IsInputField(const FieldEntry& entry);

// The fields the menu highlight moves among (indexes into entries, in table order): the select
// fields with bit 80h, or every select field when none has it.
std::vector<int> ItemFields(const FieldTable& table);

// The index of the first item field, or -1 when the table has no select field.
int FirstItemField(const FieldTable& table);

// True when the buffer cell (row, column) lies inside the entry's rectangle.
bool FieldCovers(const FieldEntry& entry, int row, int column);

// The number of cells of the entry, row by row (0 for an inverted rectangle).
int FieldWidth(const FieldEntry& entry);

}  // namespace desk

#endif
