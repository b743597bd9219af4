// Standard output through DOS function 40h.
#include "dos/console.h"

#include "dos/dos_registers.h"
#include "dos/process.h"
#include "formats/dos_api.h"

void WriteLine(TextView text) {
  // Text and line end go out in one write. Every text of the program is a short string, so 255
  // characters are the most it ever hands over.
  char line[255 + 2];
  uint16_t count = 0;
  while (count < text.length && count < 255) {
    line[count] = text.chars[count];
    ++count;
  }
  line[count++] = '\r';
  line[count++] = '\n';
  Registers regs{};
  regs.AH = dos_api::kWrite;
  regs.BX = dos_api::kStandardOutput;
  regs.CX = count;
  SetDataAddress(regs, line);
  Interrupt(dos_api::kInterrupt, regs);
  if (CallFailed(regs)) IoErrorStop(regs.AX);
  if (regs.AX < count) IoErrorStop(dos_api::kWriteFault);
}
