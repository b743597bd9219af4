// The menu window's contents as lines of characters and lines of display attributes.
#ifndef SKIPJACK_MENU_MENU_IMAGE_H
#define SKIPJACK_MENU_MENU_IMAGE_H

#include <stdint.h>

#include "menufile/menu_model.h"
#include "util/short_string.h"

// Descriptions of 30 and the frame, ID and blanks.
const uint8_t MenuLineWidth = 38;

typedef ShortString<MenuLineWidth> MenuLine;

// The size of the window and its attribute image. Every line of the attribute image is alike
// but the title's, so two lines hold it; the text image is built a line at a time as it is
// written (BuildTextLine), so no more than one line of it is ever kept.
struct MenuImage {
  uint8_t rows;               // the item count plus 4
  uint8_t columns;            // the widest text plus 8
  MenuLine normalAttributes;  // of every line but line 2
  MenuLine titleAttributes;   // of line 2
};

// Sets rows and columns for model.
void SizeMenuImage(MenuImage& image, const MenuModelRecord& model);

// Line `line` (from 1 at the top to rows) of the text image, exactly columns long: the frame of
// block characters, the title centred on line 2, and on line i + 3 item i's description from
// character 3 and its ID at characters columns - 3 and columns - 2.
void BuildTextLine(MenuLine& text, const MenuImage& image, const MenuModelRecord& model,
                   uint8_t line);

// Every byte normal, but for a highlight band on line 2 over the title and one character either
// side.
void BuildAttributeImage(MenuImage& image, uint8_t titleLength, uint8_t normal, uint8_t highlight);

#endif
