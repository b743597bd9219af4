// The register block of one interrupt, shared by every DOS and DESQview call.
#ifndef SKIPJACK_MACHINE_REGISTERS_H
#define SKIPJACK_MACHINE_REGISTERS_H

#include <stdint.h>

// Layout of the registers loaded before and stored after each interrupt. The real-mode interrupt
// code in machine/real addresses these fields by offset: don't reorder them without updating it.
struct Registers {
  union {
    uint16_t AX;
    struct {
      uint8_t AL, AH;
    };
  };
  union {
    uint16_t BX;
    struct {
      uint8_t BL, BH;
    };
  };
  union {
    uint16_t CX;
    struct {
      uint8_t CL, CH;
    };
  };
  union {
    uint16_t DX;
    struct {
      uint8_t DL, DH;
    };
  };
  uint16_t BP;
  uint16_t SI;
  uint16_t DI;
  uint16_t DS;
  uint16_t ES;
  uint16_t Flags;  // as the interrupt returned them; stored, never loaded
};

// The carry flag, set by DOS on a failed call.
const uint16_t CarryFlag = 0x0001;

#endif
