// Standard output through DOS function 40h.
#include "dos/console.h"

#include "dos/dos_registers.h"
#include "dos/process.h"

namespace {

const uint16_t WriteFault = 0x1D;

}  // namespace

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
  regs.AH = 0x40;
  regs.BX = 1;
  regs.CX = count;
  SetDataAddress(regs, line);
  Interrupt(0x21, regs);
  if (CallFailed(regs)) IoErrorStop(regs.AX);
  if (regs.AX < count) IoErrorStop(WriteFault);
}
