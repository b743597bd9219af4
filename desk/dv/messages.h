// The object messages: interrupt 15h with AH = 12h, BH = message, BL = selector.
#ifndef SKIPJACK_DESK_DV_MESSAGES_H
#define SKIPJACK_DESK_DV_MESSAGES_H

#include "desk/desk.h"
#include "desk/desk_state.h"

namespace desk {

// Serves one message: with selector 0 takes the object's handle from the top of the stack, then
// the message's parameters (the last pushed first), and pushes the results, the first result
// deepest. Writes the message's trace line. An unknown message is traced as `int 15 AX=HHHH`
// and leaves the stack alone.
void ServeMessage(DeskState& state, Registers& regs, Stack& stack, Memory& memory);

}  // namespace desk

#endif
