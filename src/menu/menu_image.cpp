// Building the menu window's text and attribute images.
#include "menu/menu_image.h"

#include "util/text.h"

namespace {

const char FrameSide = '\xDB';
const char FrameTop = '\xDF';
const char FrameBottom = '\xDC';

// The side character, columns - 2 fill characters, the side character.
void FrameLine(MenuLine& line, uint8_t columns, char fill) {
  MenuLine inside;
  Replicate(inside, TextView{&fill, 1}, static_cast<uint8_t>(columns - 2));
  line.length = 0;
  AppendChar(line, FrameSide);
  Append(line, View(inside));
  AppendChar(line, FrameSide);
}

// Overwrites the characters of line from the 1-based position on with text.
void Overwrite(MenuLine& line, uint16_t position, TextView text) {
  for (uint16_t i = 0; i < text.length && position - 1 + i < line.length; ++i)
    line.chars[position - 1 + i] = text.chars[i];
}

}  // namespace

void SizeMenuImage(MenuImage& image, const MenuModelRecord& model) {
  image.rows = static_cast<uint8_t>(model.ItemCount + 4);
  image.columns = static_cast<uint8_t>(model.WidestText + 8);
}

void BuildTextImage(MenuImage& image, const MenuModelRecord& model) {
  uint8_t columns = image.columns;
  FrameLine(image.text[0], columns, FrameTop);
  for (uint8_t line = 2; line < image.rows; ++line) FrameLine(image.text[line - 1], columns, ' ');
  FrameLine(image.text[image.rows - 1], columns, FrameBottom);
  Overwrite(image.text[1], (columns - model.Title.length) / 2 + 1, View(model.Title));
  for (int16_t item = 1; item <= model.ItemCount; ++item) {
    MenuLine& line = image.text[item + 2];
    Overwrite(line, 3, View(model.Items[item].Desc));
    Overwrite(line, columns - 3, TextView{model.Items[item].Id, 2});
  }
}

void BuildAttributeImage(MenuImage& image, uint8_t titleLength, uint8_t normal, uint8_t highlight) {
  uint8_t columns = image.columns;
  for (uint8_t line = 0; line < image.rows; ++line)
    Replicate(image.attributes[line], TextView{reinterpret_cast<const char*>(&normal), 1}, columns);
  uint16_t band = titleLength + 2;
  uint16_t first = (columns - band) / 2;
  for (uint16_t i = 0; i < band && first + i < columns; ++i)
    image.attributes[1].chars[first + i] = static_cast<char>(highlight);
}
