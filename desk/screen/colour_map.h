// How a PC text attribute shows on a terminal of 16 colours, of 8, or of none.
#ifndef SKIPJACK_DESK_SCREEN_COLOUR_MAP_H
#define SKIPJACK_DESK_SCREEN_COLOUR_MAP_H

#include <cstdint>

namespace desk {

enum class ColourDepth { kMonochrome, kEight, kSixteen };

// Colours are numbered as terminals number them (0 black, 1 red, 2 green, 3 yellow, 4 blue,
// 5 magenta, 6 cyan, 7 white, and 8 to 15 their bright forms); -1 on a monochrome terminal.
struct TextStyle {
  int foreground = -1, background = -1;
  bool bold = false, reverse = false;

  bool operator==(const TextStyle& other) const {
    return foreground == other.foreground && background == other.background && bold == other.bold &&
           reverse == other.reverse;
  }
};

// The terminal colour of a PC colour (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
// 6 brown, 7 light grey, 8 to 15 their bright forms): the blue and red bits trade places.
int TerminalColour(int pcColour);

// The style of an attribute (foreground in the low four bits, background in the high four).
// Sixteen colours: both colours as they are. Eight: a bright foreground is bold and a bright
// background loses its brightness. Monochrome: reverse where the background is lighter than the
// foreground, bold for a bright foreground.
TextStyle StyleOf(std::uint8_t attribute, ColourDepth depth);

}  // namespace desk

#endif
