// The two display attributes of the menu, also used by the parameter prompt.
#ifndef SKIPJACK_MENU_DISPLAY_ATTRIBUTES_H
#define SKIPJACK_MENU_DISPLAY_ATTRIBUTES_H

#include <stdint.h>

#include "menufile/menu_model.h"

// PC text attributes: foreground colour plus 16 times background colour.
extern uint8_t normalAttribute;     // the menu's text and frame
extern uint8_t highlightAttribute;  // the title band

// Sets both attributes from the model's colours, or to 01h and 09h when it gives none. The
// highlight swaps the colours; the bright half of the foreground is dropped as a background.
void ChooseDisplayAttributes(const MenuModelRecord& model);

#endif
