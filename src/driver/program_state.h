// The program-wide values shared by the driver and the menu.
#ifndef SKIPJACK_DRIVER_PROGRAM_STATE_H
#define SKIPJACK_DRIVER_PROGRAM_STATE_H

#include <stdint.h>

#include "dvapi/object_handle.h"

struct ProgramStateRecord {
  int16_t dvVersion;               // 0201h is 2.01; 0 without DESQview
  int16_t selectedItem;            // 1 to the item count, 0 to leave, -1 for no item
  ObjectHandle ownWindowHandle;    // the window the menu is built in and every error box names
  ObjectHandle ownKeyboardHandle;  // the keyboard selections are read from
};

extern ProgramStateRecord programState;

#endif
