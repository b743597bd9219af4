// The only services that differ between the real-mode and the host build.
#ifndef SKIPJACK_MACHINE_MACHINE_H
#define SKIPJACK_MACHINE_MACHINE_H

#include <stdint.h>

#include "machine/registers.h"

// Loads all nine registers AX to ES from regs, issues software interrupt `vector`, and stores the
// nine registers and the flags back.
void Interrupt(uint8_t vector, Registers& regs);

// The stack-based message call. Pushes slots[0] to slots[count - 1] as 32-bit values (the first
// deepest), then `handle` on top unless it is 0, and issues interrupt 15h with AH = 12h,
// BH = message and BL = selector. Afterwards n = the number of 32-bit values left above the
// starting stack position; they are popped into slots[n - 1] down to slots[0] (values that would
// land beyond slot 8 are popped and dropped). Returns n.
uint16_t MessageCall(uint8_t message, uint8_t selector, uint32_t handle, uint16_t count,
                     uint32_t slots[8]);

// The far address (segment in the high half, offset in the low half) of program data.
uint32_t FarAddress(const void* data);

// Copies count bytes from the far address source to destination, in ascending order.
void FarCopy(uint32_t source, void* destination, uint16_t count);

// The first command-line argument, cut to capacity bytes: copied to destination, length returned.
uint8_t CommandLineArgument(char* destination, uint8_t capacity);

// Stops the machine for good; reached only if the DOS exit returns.
[[noreturn]] void Halt();

// The program's entry, called by the start-up code once the machine is ready.
void ProgramEntry();

#endif
