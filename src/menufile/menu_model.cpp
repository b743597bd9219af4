// The menu read from the description file.
#include "menufile/menu_model.h"

MenuModelRecord MenuModel;
