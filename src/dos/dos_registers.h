// Small helpers for the register block of a DOS call.
#ifndef SKIPJACK_DOS_DOS_REGISTERS_H
#define SKIPJACK_DOS_DOS_REGISTERS_H

#include <stdint.h>

#include "machine/machine.h"

// Points DS:DX at data, where DOS takes names and buffers.
inline void SetDataAddress(Registers& regs, const void* data) {
  uint32_t far = FarAddress(data);
  regs.DS = static_cast<uint16_t>(far >> 16);
  regs.DX = static_cast<uint16_t>(far & 0xFFFF);
}

// DOS reports a failed call with the carry flag set and the error code in AX.
inline bool CallFailed(const Registers& regs) {
  return (regs.Flags & CarryFlag) != 0;
}

#endif
