// The first argument in the command tail that DOS keeps in the PSP.
#include "machine/real/command_tail.h"

namespace {

bool IsBlank(uint8_t c) {
  return c == ' ' || c == '\t';
}

}  // namespace

uint8_t FirstWordOfTail(const uint8_t tail[CommandTailSize], char* destination, uint8_t capacity) {
  // The text ends at its length or at the CR, whichever comes first, and never past the tail.
  uint16_t end = 1 + tail[0];
  if (end > CommandTailSize) end = CommandTailSize;
  uint16_t i = 1;
  while (i < end && IsBlank(tail[i])) ++i;
  uint8_t length = 0;
  while (i < end && !IsBlank(tail[i]) && tail[i] != '\r' && length < capacity)
    destination[length++] = static_cast<char>(tail[i++]);
  return length;
}
