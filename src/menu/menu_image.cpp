// Building the menu window's text and attribute images.
#include "menu/menu_image.h"

#include "util/text.h"

namespace {

const char FrameSide = '\xDB';
const char FrameTop = '\xDF';
const char FrameBottom = '\xDC';

// The side character, columns - 2 fill characters, the side character: one fill, then the sides.
void FrameLine(MenuLine& line, uint8_t columns, char fill) {
  Replicate(line, TextView{&fill, 1}, columns);
  line.chars[0] = FrameSide;
  line.chars[line.length - 1] = FrameSide;
}

// Overwrites the characters of line from the 1-based position on with text, up to the line's end.
void Overwrite(MenuLine& line, uint16_t position, TextView text) {
  if (position > line.length) return;
  uint16_t room = static_cast<uint16_t>(line.length - (position - 1));
  CopyChars(line.chars + position - 1, text.chars, text.length < room ? text.length : room);
}

}  // namespace

void SizeMenuImage(MenuImage& image, const MenuModelRecord& model) {
  image.rows = static_cast<uint8_t>(model.ItemCount + 4);
  image.columns = static_cast<uint8_t>(model.WidestText + 8);
}

void BuildTextLine(MenuLine& text, const MenuImage& image, const MenuModelRecord& model,
                   uint8_t line) {
  uint8_t columns = image.columns;
  FrameLine(text, columns, line == 1 ? FrameTop : line == image.rows ? FrameBottom : ' ');
  if (line == 2) {
    Overwrite(text, (columns - model.Title.length) / 2 + 1, View(model.Title));
  } else if (line > 3 && line < image.rows) {
    const MenuItem& item = model.Items[line - 3];
    Overwrite(text, 3, View(item.Desc));
    Overwrite(text, columns - 3, TextView{item.Id, 2});
  }
}

void BuildAttributeImage(MenuImage& image, uint8_t titleLength, uint8_t normal, uint8_t highlight) {
  uint8_t columns = image.columns;
  Replicate(image.normalAttributes, TextView{reinterpret_cast<const char*>(&normal), 1}, columns);
  image.titleAttributes = image.normalAttributes;
  uint16_t band = titleLength + 2;
  uint16_t first = (columns - band) / 2;
  for (uint16_t i = 0; i < band && first + i < columns; ++i)
    image.titleAttributes.chars[first + i] = static_cast<char>(highlight);
}
