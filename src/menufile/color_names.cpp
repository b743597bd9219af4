// The names of the 16 PC text colours, indexed by colour number.
#include "menufile/color_names.h"

#include "menufile/menu_model.h"

namespace {

// A table entry made at compile time, so the table needs no start-up code.
constexpr ShortString<12> Name(const char* text) {
  ShortString<12> name{};
  while (text[name.length] != 0) {
    name.chars[name.length] = text[name.length];
    ++name.length;
  }
  return name;
}

}  // namespace

const ShortString<12> ColorNames[16] = {
    Name("BLACK"),    Name("BLUE"),         Name("GREEN"),      Name("CYAN"),
    Name("RED"),      Name("MAGENTA"),      Name("BROWN"),      Name("LIGHTGREY"),
    Name("DARKGREY"), Name("LIGHTBLUE"),    Name("LIGHTGREEN"), Name("LIGHTCYAN"),
    Name("LIGHTRED"), Name("LIGHTMAGENTA"), Name("YELLOW"),     Name("WHITE"),
};

uint8_t ColorIndex(TextView name) {
  for (uint8_t index = 0; index < 16; ++index)
    if (Equal(name, View(ColorNames[index]))) return index;
  return NoColor;
}
