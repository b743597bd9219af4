// A small real-mode program that drives every machine service once, for the machine tests: what
// it gets back it writes to standard output (DOS function 40h), one write per finding, for the
// test's fake DOS to compare.
#include <stddef.h>
#include <stdint.h>

#include "machine/machine.h"

extern "C" void* memmove(void* destination, const void* source, size_t count);
extern "C" void* memset(void* destination, int value, size_t count);

namespace {

uint8_t zeroed[32];  // in the data that the start-up zeroes

void Report(const void* data, uint16_t size) {
  Registers regs{};
  regs.AH = 0x40;
  regs.BX = 1;
  regs.CX = size;
  uint32_t far = FarAddress(data);
  regs.DS = static_cast<uint16_t>(far >> 16);
  regs.DX = static_cast<uint16_t>(far);
  Interrupt(0x21, regs);
}

// Through each vector: AX to ES as vector:01 to vector:09 go in, the block comes back out.
void ProbeInterrupt(uint8_t vector) {
  uint16_t high = static_cast<uint16_t>(vector << 8);
  Registers regs;
  regs.AX = high | 1;
  regs.BX = high | 2;
  regs.CX = high | 3;
  regs.DX = high | 4;
  regs.BP = high | 5;
  regs.SI = high | 6;
  regs.DI = high | 7;
  regs.DS = high | 8;
  regs.ES = high | 9;
  regs.Flags = 0;
  Interrupt(vector, regs);
  Report(&regs, sizeof regs);
}

struct MessageOutcome {
  uint16_t count;
  uint32_t slots[8];
};

// A message call with slots pre-set to 1 to count (parameters) and F0 + i beyond.
void ProbeMessage(uint8_t message, uint8_t selector, uint32_t handle, uint16_t count) {
  MessageOutcome outcome;
  for (uint16_t i = 0; i < 8; ++i) outcome.slots[i] = i < count ? 0xA0000000u + i + 1 : 0xF0u + i;
  outcome.count = MessageCall(message, selector, handle, count, outcome.slots);
  Report(&outcome, sizeof outcome);
}

// A keyboard-read-like message whose data the desk hands over by far address.
void ProbeFarCopy() {
  uint32_t slots[8] = {};
  MessageCall(0x04, 0x00, 0x00AB0000, 0, slots);
  uint8_t data[16];
  uint16_t length = static_cast<uint16_t>(slots[1]);
  FarCopy(slots[0], data, length);
  Report(data, length);
}

void ProbeMemoryFunctions() {
  char text[12] = "ABCDEFGHIJ";
  memmove(text + 1, text, 4);  // upwards over itself: ABCDE from A
  memmove(text + 5, text + 6, 4);
  memset(text + 9, '*', 2);
  Report(text, sizeof text);
}

}  // namespace

void ProgramEntry() {
  Report(zeroed, sizeof zeroed);
  uint32_t far = FarAddress(zeroed);
  Report(&far, sizeof far);
  char argument[20];
  Report(argument, CommandLineArgument(argument, sizeof argument));
  ProbeInterrupt(0x10);
  ProbeInterrupt(0x15);
  ProbeInterrupt(0x21);
  ProbeMessage(0x05, 0x00, 0x12340000, 3);
  ProbeMessage(0x01, 0x01, 0, 2);
  ProbeMessage(0x02, 0x00, 0x00005678, 0);
  ProbeFarCopy();
  ProbeMemoryFunctions();
  Registers regs{};
  regs.AX = 0x4C2A;
  Interrupt(0x21, regs);
  Halt();
}
