// The names of the 16 PC text colours, indexed by colour number.
#ifndef SKIPJACK_MENUFILE_COLOR_NAMES_H
#define SKIPJACK_MENUFILE_COLOR_NAMES_H

#include <stdint.h>

#include "util/short_string.h"

// Colours 0 to 7 may also be backgrounds.
extern const ShortString<12> ColorNames[16];

// The number of the colour called name (exact, upper case), or NoColor when none is.
uint8_t ColorIndex(TextView name);

#endif
