// Mapping PC text attributes to terminal colours and video attributes.
#include "desk/screen/colour_map.h"

namespace desk {

namespace {

// The lightness of each PC colour as the eye sees it (the luma of the standard palette): what
// decides reverse video on a monochrome terminal.
constexpr int kLightness[16] = {0,  19,  100, 119, 51,  70,  101, 170,
                                85, 104, 184, 197, 136, 155, 235, 255};

TextStyle Monochrome(int foreground, int background) {
  TextStyle style;
  style.reverse = kLightness[background] > kLightness[foreground];
  style.bold = foreground >= 8;
  return style;
}

}  // namespace

int TerminalColour(int pcColour) {
  return (pcColour & 0x0A) | (pcColour & 1) << 2 | (pcColour & 4) >> 2;
}

TextStyle StyleOf(std::uint8_t attribute, ColourDepth depth) {
  int foreground = attribute & 0x0F, background = attribute >> 4;
  TextStyle style;
  switch (depth) {
    case ColourDepth::kSixteen:
      style.foreground = TerminalColour(foreground);
      style.background = TerminalColour(background);
      break;
    case ColourDepth::kEight:
      style.foreground = TerminalColour(foreground & 7);
      style.background = TerminalColour(background & 7);
      style.bold = foreground >= 8;
      break;
    case ColourDepth::kMonochrome:
      style = Monochrome(foreground, background);
      break;
  }
  return style;
}

}  // namespace desk
