// The demo's DOS program (SHOWTAIL.COM): shows the command tail it was given, byte for byte, and
// the current directory, so the demo can show a prompt answer reaching a DOS program in DOSBox;
// then waits for a key, so the lines stay readable whether or not DOSBox closes with it.
#include <stdint.h>

#include "dos/console.h"
#include "dos/current_directory.h"
#include "dos/dos_registers.h"
#include "dos/process.h"
#include "machine/machine.h"
#include "machine/real/command_tail.h"

namespace {

const char HexDigits[] = "0123456789ABCDEF";

// The tail as a line: printable bytes as they are, every other byte as <HH>.
void AppendShown(ShortString<255>& line, const uint8_t* bytes, uint8_t count) {
  for (uint8_t i = 0; i < count; ++i) {
    uint8_t c = bytes[i];
    if (c >= 0x20 && c < 0x7F) {
      AppendChar(line, static_cast<char>(c));
      continue;
    }
    AppendChar(line, '<');
    AppendChar(line, HexDigits[c >> 4]);
    AppendChar(line, HexDigits[c & 0x0F]);
    AppendChar(line, '>');
  }
}

// Waits for a key and takes it (function 08h: no echo).
void WaitForKey() {
  Registers regs{};
  regs.AH = 0x08;
  Interrupt(0x21, regs);
}

}  // namespace

void ProgramEntry() {
  uint8_t tail[CommandTailSize];
  uint32_t psp = FarAddress(tail) & 0xFFFF0000;
  FarCopy(psp | CommandTailOffset, tail, CommandTailSize);
  uint8_t length = tail[0] < CommandTailSize - 1 ? tail[0] : CommandTailSize - 1;
  ShortString<255> line;
  WriteLine(View("SKIPJACK's DOS example, started in DOSBox by the desk."));
  Assign(line, View("Command tail: ["));
  AppendShown(line, tail + 1, length);
  AppendChar(line, ']');
  WriteLine(View(line));
  ShortString<65> directory;
  GetCurrentDirectory(directory);
  Assign(line, View("Current directory: "));
  Append(line, View(directory));
  WriteLine(View(line));
  WriteLine(View("Press a key to end."));
  WaitForKey();
  ExitProcess(0);
}
