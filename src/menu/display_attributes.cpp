// The colour rule of the menu's display attributes.
#include "menu/display_attributes.h"

uint8_t normalAttribute;
uint8_t highlightAttribute;

void ChooseDisplayAttributes(const MenuModelRecord& model) {
  if (!model.ColorsGiven) {
    normalAttribute = 0x01;
    highlightAttribute = 0x09;
    return;
  }
  normalAttribute = static_cast<uint8_t>(model.ForColor + 16 * model.BkgColor);
  // Example: ForColor 0Eh and BkgColor 1 give normal 1Eh and highlight 1 + 16 * 6 = 61h, as bit 8
  // cannot serve a background.
  highlightAttribute = static_cast<uint8_t>(model.BkgColor + 16 * (model.ForColor & 7));
}
