// Starting the selected item's application from its program information file.
#ifndef SKIPJACK_MENU_LAUNCH_H
#define SKIPJACK_MENU_LAUNCH_H

#include <stdint.h>

#include "dvapi/object_handle.h"

// Reads the item's program information file (at most 512 bytes), fills its open drive,
// directory and parameters, and has DESQview start it. Failures to open, read or start are
// shown in error boxes for ownWindow and the menu stays up; a cancelled prompt starts nothing.
// A selectedItem outside 1 to the item count launches nothing.
void LaunchSelectedItem(int16_t selectedItem, ObjectHandle ownWindow);

#endif
