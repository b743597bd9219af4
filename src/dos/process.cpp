// The end of the process through DOS function 4Ch, and the run-time's I/O-error stop.
#include "dos/process.h"

#include "dos/dos_registers.h"
#include "formats/dos_api.h"
#include "util/text.h"

void ExitProcess(uint8_t code) {
  Registers regs{};
  regs.AH = dos_api::kExit;
  regs.AL = code;
  Interrupt(dos_api::kInterrupt, regs);
  Halt();
}

void IoErrorStop(uint16_t error) {
  ShortString<40> line;
  Assign(line, View("I/O error "));
  AppendNumber(line, static_cast<int16_t>(error), 0);
  Append(line, View(", program stopped.\r\n"));
  // Standard error keeps the report out of a redirected standard output. A failure here has
  // nowhere left to be reported, so it is not looked at.
  Registers regs{};
  regs.AH = dos_api::kWrite;
  regs.BX = dos_api::kStandardError;
  regs.CX = line.length;
  SetDataAddress(regs, line.chars);
  Interrupt(dos_api::kInterrupt, regs);
  ExitProcess(static_cast<uint8_t>(error));
}
