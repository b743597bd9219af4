// The menu window's contents as lines of characters and lines of display attributes.
#ifndef SKIPJACK_MENU_MENU_IMAGE_H
#define SKIPJACK_MENU_MENU_IMAGE_H

#include <stdint.h>

#include "menufile/menu_model.h"
#include "util/short_string.h"

// 20 items and the frame, title and blank lines; descriptions of 30 and the frame, ID and blanks.
const uint8_t MenuLineCount = MaxItems + 4;
const uint8_t MenuLineWidth = 38;

typedef ShortString<MenuLineWidth> MenuLine;

// Lines count from 1 at the top: line k is text[k - 1]. Every line is exactly columns long.
struct MenuImage {
  uint8_t rows;     // the item count plus 4
  uint8_t columns;  // the widest text plus 8
  MenuLine text[MenuLineCount];
  MenuLine attributes[MenuLineCount];
};

// Sets rows and columns for model.
void SizeMenuImage(MenuImage& image, const MenuModelRecord& model);

// The frame of block characters, the title centred on line 2, and on line i + 3 item i's
// description from character 3 and its ID at characters columns - 3 and columns - 2.
void BuildTextImage(MenuImage& image, const MenuModelRecord& model);

// Every byte normal, but for a highlight band over the title and one character either side.
void BuildAttributeImage(MenuImage& image, uint8_t titleLength, uint8_t normal, uint8_t highlight);

#endif
