// The desk's palette of sixteen logical attributes.
#include "desk/palette.h"

namespace desk {

namespace {

// 1: white on blue text, 2 to 8: its variants, 9: blue on light grey for highlights.
constexpr std::uint8_t kPalette[16] = {0x1F, 0x1E, 0x1B, 0x17, 0x1A, 0x1D, 0x1C, 0x19,
                                       0x71, 0x70, 0x74, 0x3F, 0x2F, 0x4F, 0x0F, 0x07};

}  // namespace

std::uint8_t LogicalToPhysical(std::uint8_t value) {
  return kPalette[(value + 15) % 16];
}

std::uint8_t ScreenAttribute(const Window& window, std::uint8_t attribute) {
  return window.logicalAttributes ? LogicalToPhysical(attribute) : attribute;
}

}  // namespace desk
