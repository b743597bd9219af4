// The field table of the menu window: a middle cell under the title, then one field per item.
#ifndef SKIPJACK_MENU_MENU_FIELD_TABLE_H
#define SKIPJACK_MENU_MENU_FIELD_TABLE_H

#include <stdint.h>

#include "dvapi/field_table.h"
#include "menufile/menu_model.h"

// Field 1 is the single cell at row 2, column (columns - 1) div 2; field i + 1 covers the inside
// of item i's line and carries its ID characters around the normal attribute. DESQview reports
// the chosen field's number, so item k is field k + 1.
void BuildMenuFieldTable(FieldTable& table, const MenuModelRecord& model, uint8_t columns,
                         uint8_t normal, uint8_t highlight);

#endif
