// The two DESQview gateways and their shared blocks.
#include "dvapi/gateway.h"

#include "machine/machine.h"

Registers DvRegisters;
DvParamBlock DvParams;

namespace {

// The presence check: 2B01h with the signature in CX and DX. BX is cleared first because DOS's
// own function 2Bh leaves it alone, so 0 means that DESQview is not running.
void VersionCall(Registers& regs) {
  regs.AX = dv_api::kPresenceCall;
  regs.BX = 0;
  regs.CX = dv_api::kPresenceCx;
  regs.DX = dv_api::kPresenceDx;
  Interrupt(dv_api::kPresenceInterrupt, regs);
  regs.AX = regs.BX;
}

}  // namespace

void DvCall(int16_t code, Registers& regs) {
  if (code == DvCodeVersion) return VersionCall(regs);
  if (code == DvCodeVideoFE || code == DvCodeVideoFF) {
    regs.AH = code == DvCodeVideoFE ? dv_api::kVideoBuffer : dv_api::kVideoUpdate;
    Interrupt(dv_api::kVideoInterrupt, regs);
    return;
  }
  // Level 2.00 needs no declaration: no interrupt at all, and the block stays as it is.
  if (code == DvCodeApiLevel && regs.BX == 0x0200) return;
  regs.AX = static_cast<uint16_t>(code);
  Interrupt(dv_api::kInterrupt, regs);
}

void DvSend(uint8_t message, uint8_t selector, ObjectHandle handle, uint16_t count,
            DvParamBlock& params) {
  params.Count = MessageCall(message, selector, handle, count, params.Slots);
}
