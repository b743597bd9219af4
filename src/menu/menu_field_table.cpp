// Building the menu window's field table.
#include "menu/menu_field_table.h"

void BuildMenuFieldTable(FieldTable& table, const MenuModelRecord& model, uint8_t columns,
                         uint8_t normal, uint8_t highlight) {
  // One field more than items: the title's cell comes first, so item k becomes field k + 1.
  StartFieldTable(table, static_cast<uint8_t>(model.ItemCount + 1), 0x53, highlight, normal);
  // For 30 columns the cell sits at column 14.
  uint8_t middle = static_cast<uint8_t>((columns - 1) / 2);
  AddField(table, 2, middle, 2, middle, 0x40, 0x00, 0x00, 0x00);
  for (int16_t item = 1; item <= model.ItemCount; ++item) {
    // Item 1 lands on row 3, one below the cell's row 2.
    uint8_t row = static_cast<uint8_t>(item + 2);
    const char* id = model.Items[item].Id;
    AddField(table, row, 1, row, static_cast<uint8_t>(columns - 2), 0xC0,
             static_cast<uint8_t>(id[0]), normal, static_cast<uint8_t>(id[1]));
  }
}
