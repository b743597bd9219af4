// The current directory of the current drive (DOS functions 19h and 47h).
#include "dos/current_directory.h"

#include "dos/dos_registers.h"
#include "formats/dos_api.h"

namespace {

// The current drive, 0 for A.
uint8_t CurrentDrive() {
  Registers regs{};
  regs.AH = dos_api::kCurrentDrive;
  Interrupt(dos_api::kInterrupt, regs);
  return regs.AL;
}

}  // namespace

void GetCurrentDirectory(ShortString<65>& directory) {
  // DOS leaves the path without drive and leading backslash, zero-ended, in 64 bytes. The buffer
  // starts zeroed, so a call that fails reads as the root.
  char path[64] = {};
  uint8_t drive = CurrentDrive();
  Registers regs{};
  regs.AH = dos_api::kCurrentDirectory;
  regs.DL = 0;  // the default drive
  uint32_t far = FarAddress(path);
  regs.DS = static_cast<uint16_t>(far >> 16);
  regs.SI = static_cast<uint16_t>(far & 0xFFFF);
  Interrupt(dos_api::kInterrupt, regs);
  directory.length = 0;
  AppendChar(directory, static_cast<char>('A' + drive));
  AppendChar(directory, ':');
  AppendChar(directory, '\\');
  for (uint16_t i = 0; i < 64 && path[i] != 0; ++i) AppendChar(directory, path[i]);
}
