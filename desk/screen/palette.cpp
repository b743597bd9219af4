// The desk's palette of sixteen logical attributes.
#include "desk/screen/palette.h"

namespace desk {

namespace {

// 1 to 8: normal text, highlighted text, help, highlighted help, error message, highlighted
// error, emphasized, marked; light colours on blue.
constexpr std::uint8_t kPalette[8] = {0x1F, 0x1E, 0x1B, 0x17, 0x1A, 0x1D, 0x1C, 0x13};

// The colours swapped; the new background loses the light bit, which would blink.
std::uint8_t Reversed(std::uint8_t attribute) {
  return std::uint8_t((attribute & 0x07) << 4 | attribute >> 4);
}

}  // namespace

std::uint8_t LogicalToPhysical(std::uint8_t value) {
  int entry = (value + 15) % 16;
  return entry < 8 ? kPalette[entry] : Reversed(kPalette[entry - 8]);
}

std::uint8_t ScreenAttribute(const Window& window, std::uint8_t attribute) {
  return window.logicalAttributes ? LogicalToPhysical(attribute) : attribute;
}

}  // namespace desk
