// The two DESQview gateways: the register call and the stack-based message call.
#ifndef SKIPJACK_DVAPI_GATEWAY_H
#define SKIPJACK_DVAPI_GATEWAY_H

#include <stdint.h>

#include "dvapi/object_handle.h"
#include "formats/dv_api.h"
#include "machine/registers.h"

// The one register block of every DESQview register call. Never cleared: each call loads all of
// it and stores all of it back, so a field an operation does not set carries the last call's value.
extern Registers DvRegisters;

// The one parameter block of every message call.
struct DvParamBlock {
  uint16_t Count;     // after a message call: how many results DESQview left
  uint32_t Slots[8];  // slot k is Slots[k - 1]: parameters before the call, results after it
};
extern DvParamBlock DvParams;

// Codes of DvCall that are not a plain interrupt 15h function.
const int16_t DvCodeVersion = -1;  // interrupt 21h, 2B01h
const int16_t DvCodeVideoFE = -2;  // interrupt 10h, AH = FEh
const int16_t DvCodeVideoFF = -3;  // interrupt 10h, AH = FFh
const int16_t DvCodeApiLevel = dv_api::kCallApiLevel;

// The register call: sets what the code needs in regs, issues the interrupt, leaves the results
// in regs.
void DvCall(int16_t code, Registers& regs);

// The message call: pushes slots 1 to count of params (slot 1 deepest), then handle unless it is
// nil, sends message and selector through interrupt 15h, and pops what DESQview left into slots
// 1 to Count (the first pushed result in slot 1).
void DvSend(uint8_t message, uint8_t selector, ObjectHandle handle, uint16_t count,
            DvParamBlock& params);

// A length travels in a slot sign-extended from 16 bits.
inline uint32_t LengthSlot(int16_t length) {
  return static_cast<uint32_t>(static_cast<int32_t>(length));
}

#endif
