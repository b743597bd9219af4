// Waiting for the user's choice in the menu and turning it into an item number.
#ifndef SKIPJACK_MENU_SELECTION_H
#define SKIPJACK_MENU_SELECTION_H

#include <stdint.h>

#include "dvapi/object_handle.h"

// The item a selected field names: field 1 (under the title) gives 0, field k + 1 item k, and
// a field that names no item (first byte 0, or above the item count plus one) gives -1.
int16_t ItemOfField(uint8_t field, int16_t itemCount);

// Reads the own keyboard and returns the selected item: 0 when the user left the menu (an
// empty read or field 1), 1 to the item count for an item, -1 for a field that names none.
// After every read that is not empty, command FEh goes to the own window.
int16_t WaitForSelection(ObjectHandle ownKeyboard, ObjectHandle ownWindow);

#endif
