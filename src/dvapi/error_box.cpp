// The DESQview error box: register call 101Fh.
#include "dvapi/error_box.h"

#include "dvapi/gateway.h"
#include "machine/machine.h"

void ShowErrorBox(ObjectHandle window, const char* text, uint16_t length, int16_t rows,
                  int16_t columns, bool option, int16_t choice) {
  // The text goes to DESQview as a far address in ES:DI. Only the window handle's segment half
  // travels, in DX.
  uint32_t address = FarAddress(text);
  DvRegisters.ES = static_cast<uint16_t>(address >> 16);
  DvRegisters.DI = static_cast<uint16_t>(address);
  DvRegisters.DX = HandleSegment(window);
  DvRegisters.CL = static_cast<uint8_t>(rows);
  DvRegisters.CH = static_cast<uint8_t>(columns);
  // BX is loaded before the option bits are ORed into BH. For a text of at most 255 characters, BH
  // is 0 until then.
  DvRegisters.BX = length;
  // The option bits lie in BH, above the length.
  if (option) DvRegisters.BH |= dv_api::kErrorBoxBell >> 8;
  // A choice other than 1 or 2 adds no button bit; both tests run, so exactly one of them can
  // apply.
  if (choice == 1) DvRegisters.BH |= dv_api::kErrorBoxLeftButton >> 8;
  if (choice == 2) DvRegisters.BH |= dv_api::kErrorBoxRightButton >> 8;
  DvCall(dv_api::kCallErrorBox, DvRegisters);
}

void ShowErrorBox(ObjectHandle window, TextView text, int16_t rows, int16_t columns, bool option,
                  int16_t choice) {
  // The register call reads the copy's characters and length, not those of text.
  ShortString<255> copy;
  Assign(copy, text);
  ShowErrorBox(window, copy.chars, copy.length, rows, columns, option, choice);
}
