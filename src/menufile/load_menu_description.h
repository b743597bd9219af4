// Loading the menu description file named on the command line into the menu model.
#ifndef SKIPJACK_MENUFILE_LOAD_MENU_DESCRIPTION_H
#define SKIPJACK_MENUFILE_LOAD_MENU_DESCRIPTION_H

#include "dvapi/object_handle.h"

// Reads the whole file into MenuModel, or shows a fatal error box for ownWindow and ends the
// program.
void LoadMenuDescription(ObjectHandle ownWindow);

#endif
