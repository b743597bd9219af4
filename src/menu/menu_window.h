// The menu, built once in the program's own window.
#ifndef SKIPJACK_MENU_MENU_WINDOW_H
#define SKIPJACK_MENU_MENU_WINDOW_H

#include "dvapi/object_handle.h"

// Sizes and places the own window, draws the frame, title and items from the menu model, sets
// the display attributes, defines one field per item and readies the own keyboard for the
// selection read. A handle that DESQview hands back for the field table replaces ownWindow.
void BuildMenuWindow(ObjectHandle& ownWindow, ObjectHandle ownKeyboard);

#endif
