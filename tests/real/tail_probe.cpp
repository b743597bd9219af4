// A DOS program for the DOSBox launch tests (TAILPROB.COM): writes the bytes of its command tail
// that the tail's length byte counts to TAIL.OUT, and the current drive and directory to CWD.OUT,
// both in the current directory, so a test sees exactly what the program was given. It ends with
// the tail's length as its return code (FFh when a file cannot be written), which the loader
// passes on.
#include <stdint.h>

#include "dos/current_directory.h"
#include "dos/dos_registers.h"
#include "dos/process.h"
#include "machine/machine.h"
#include "machine/real/command_tail.h"

namespace {

// Creates the file name (function 3Ch) and writes count bytes to it (40h); false on a failure.
bool WriteNewFile(const char* name, const void* bytes, uint16_t count) {
  Registers regs{};
  regs.AH = 0x3C;
  SetDataAddress(regs, name);
  Interrupt(0x21, regs);
  if (CallFailed(regs)) return false;
  uint16_t handle = regs.AX;
  regs = Registers{};
  regs.AH = 0x40;
  regs.BX = handle;
  regs.CX = count;
  SetDataAddress(regs, bytes);
  Interrupt(0x21, regs);
  bool written = !CallFailed(regs) && regs.AX == count;
  regs = Registers{};
  regs.AH = 0x3E;
  regs.BX = handle;
  Interrupt(0x21, regs);
  return written && !CallFailed(regs);
}

}  // namespace

void ProgramEntry() {
  uint8_t tail[CommandTailSize];
  uint32_t psp = FarAddress(tail) & 0xFFFF0000;
  FarCopy(psp | CommandTailOffset, tail, CommandTailSize);
  uint8_t length = tail[0] < CommandTailSize - 1 ? tail[0] : CommandTailSize - 1;
  ShortString<65> directory;
  GetCurrentDirectory(directory);
  bool written = WriteNewFile("TAIL.OUT", tail + 1, length) &&
                 WriteNewFile("CWD.OUT", directory.chars, directory.length);
  ExitProcess(written ? length : 0xFF);
}
