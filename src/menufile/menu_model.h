// The menu read from the description file: settings and up to 20 items.
#ifndef SKIPJACK_MENUFILE_MENU_MODEL_H
#define SKIPJACK_MENUFILE_MENU_MODEL_H

#include <stdint.h>

#include "util/short_string.h"

const int16_t MaxItems = 20;
const uint8_t NoColor = 255;

struct MenuItem {
  char Id[2];  // a fixed pair; two blanks mean not given
  ShortString<30> Desc;
  ShortString<63> Parm;
  ShortString<63> ParmPrompt;
  ShortString<63> Path;
  ShortString<79> Dvp;
};

struct MenuModelRecord {
  ShortString<30> Title;
  int16_t ItemCount;
  uint8_t ForColor;
  uint8_t BkgColor;
  bool ColorsGiven;
  bool AutoEnd;
  bool WinPosDvp;
  int16_t WidestText;
  MenuItem Items[MaxItems + 1];  // slots 1 to MaxItems; slot 0 is unused
};

// Written once by LoadMenuDescription, read-only afterwards.
extern MenuModelRecord MenuModel;

#endif
