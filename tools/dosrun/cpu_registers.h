// The processor's registers as an interrupt's register record.
#ifndef SKIPJACK_TOOLS_DOSRUN_CPU_REGISTERS_H
#define SKIPJACK_TOOLS_DOSRUN_CPU_REGISTERS_H

#include <unicorn/unicorn.h>

#include <cstdint>

#include "machine/registers.h"

namespace dosrun {

// AX to ES and the low 16 bits of the flags, from the processor.
Registers ReadRegisters(uc_engine* uc);

// AX to ES back into the processor, and of the flags only the carry, which is what DOS hands
// back; every other flag stays as the program had it.
void WriteRegisters(uc_engine* uc, const Registers& regs);

// One 16-bit register (UC_X86_REG_SP, UC_X86_REG_CS, ...).
std::uint16_t ReadRegister(uc_engine* uc, int id);
void WriteRegister(uc_engine* uc, int id, std::uint16_t value);

}  // namespace dosrun

#endif
