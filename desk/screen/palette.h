// The desk's palette: how a window's logical attributes show as screen attributes.
#ifndef SKIPJACK_DESK_SCREEN_PALETTE_H
#define SKIPJACK_DESK_SCREEN_PALETTE_H

#include <cstdint>

#include "desk/window/window.h"

namespace desk {

// The screen attribute of a logical attribute: entry ((value - 1) mod 16) of the palette, whose
// entries 9 to 16 are the reverse-video forms of 1 to 8.
std::uint8_t LogicalToPhysical(std::uint8_t value);

// The screen attribute of an attribute of window, through the palette when the window uses
// logical attributes.
std::uint8_t ScreenAttribute(const Window& window, std::uint8_t attribute);

}  // namespace desk

#endif
