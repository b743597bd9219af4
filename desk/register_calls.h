// The register calls of interrupt 15h: API level, object check, error box, placement, start.
#ifndef SKIPJACK_DESK_REGISTER_CALLS_H
#define SKIPJACK_DESK_REGISTER_CALLS_H

#include "desk/desk.h"
#include "desk/desk_state.h"

namespace desk {

// Serves 110Bh, 1016h, 101Fh, 102Ch and 1023h (by AX); any other is traced as `int 15 AX=HHHH`
// and left alone.
void ServeRegisterCall(DeskState& state, Registers& regs, Memory& memory);

// Places window CL rows below the reference window's top row, centred across the screen, then
// moves it as little as keeps it and its frame on the screen.
void PlaceBelow(Window& window, const Window& reference, std::uint8_t rowsBelow);

}  // namespace desk

#endif
