// The DESQview error box: register call 101Fh.
#include "dvapi/error_box.h"

#include "dvapi/gateway.h"
#include "machine/machine.h"

void ShowErrorBox(ObjectHandle window, const char* text, uint16_t length, int16_t rows,
                  int16_t columns, bool option, int16_t choice) {
  uint32_t address = FarAddress(text);
  DvRegisters.ES = static_cast<uint16_t>(address >> 16);
  DvRegisters.DI = static_cast<uint16_t>(address);
  DvRegisters.DX = HandleSegment(window);
  DvRegisters.CL = static_cast<uint8_t>(rows);
  DvRegisters.CH = static_cast<uint8_t>(columns);
  DvRegisters.BX = length;
  if (option) DvRegisters.BH |= 0x80;
  if (choice == 1) DvRegisters.BH |= 0x20;
  if (choice == 2) DvRegisters.BH |= 0x40;
  DvCall(0x101F, DvRegisters);
}

void ShowErrorBox(ObjectHandle window, TextView text, int16_t rows, int16_t columns, bool option,
                  int16_t choice) {
  ShortString<255> copy;
  Assign(copy, text);
  ShowErrorBox(window, copy.chars, copy.length, rows, columns, option, choice);
}
