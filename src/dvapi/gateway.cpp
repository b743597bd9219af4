// The two DESQview gateways and their shared blocks.
#include "dvapi/gateway.h"

#include "machine/machine.h"

Registers DvRegisters;
DvParamBlock DvParams;

namespace {

// The presence check: 2B01h with the signature in CX and DX. BX is cleared first because DOS's
// own function 2Bh leaves it alone, so 0 means that DESQview is not running.
void VersionCall(Registers& regs) {
  regs.AX = 0x2B01;
  regs.BX = 0;
  regs.CX = 0x4445;
  regs.DX = 0x5351;
  Interrupt(0x21, regs);
  regs.AX = regs.BX;
}

}  // namespace

void DvCall(int16_t code, Registers& regs) {
  if (code == DvCodeVersion) return VersionCall(regs);
  if (code == DvCodeVideoFE || code == DvCodeVideoFF) {
    regs.AH = code == DvCodeVideoFE ? 0xFE : 0xFF;
    Interrupt(0x10, regs);
    return;
  }
  // Level 2.00 needs no declaration: no interrupt at all, and the block stays as it is.
  if (code == DvCodeApiLevel && regs.BX == 0x0200) return;
  regs.AX = static_cast<uint16_t>(code);
  Interrupt(0x15, regs);
}

void DvSend(uint8_t message, uint8_t selector, ObjectHandle handle, uint16_t count,
            DvParamBlock& params) {
  params.Count = MessageCall(message, selector, handle, count, params.Slots);
}
