// The object messages: interrupt 15h with AH = 12h, BH = message, BL = selector.
#ifndef SKIPJACK_DESK_DV_MESSAGES_H
#define SKIPJACK_DESK_DV_MESSAGES_H

#include "desk/core/faults.h"
#include "desk/core/key_script.h"
#include "desk/core/trace.h"
#include "desk/dv/display.h"
#include "desk/dv/objects.h"
#include "desk/guest/guest.h"

namespace desk {

// The parts of the desk that the messages use.
struct MessageParts {
  ObjectTable& objects;
  KeySource& keys;
  Trace& trace;
  const Display& display;
  FaultInjector& faults;
};

// Serves one message: with selector 0 takes the object's handle from the top of the stack, then
// the message's parameters (the last pushed first), and pushes the results, the first result
// deepest. Writes the message's trace line. An unknown message is traced as `int 15 AX=HHHH`
// and leaves the stack alone.
void ServeMessage(MessageParts& parts, Registers& regs, Stack& stack, Memory& memory);

}  // namespace desk

#endif
