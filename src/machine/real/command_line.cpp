// The command-line argument in real mode, read from the program's PSP.
#include "machine/machine.h"
#include "machine/real/command_tail.h"

uint8_t CommandLineArgument(char* destination, uint8_t capacity) {
  // The PSP starts the program's one segment, at offset 0.
  uint32_t psp = FarAddress(destination) & 0xFFFF0000;
  uint8_t tail[CommandTailSize];
  FarCopy(psp | CommandTailOffset, tail, CommandTailSize);
  return FirstWordOfTail(tail, destination, capacity);
}
