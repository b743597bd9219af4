// Far addresses of program data, and copies from far addresses, in real mode.
#include <stdint.h>

#include "machine/machine.h"

uint32_t FarAddress(const void* data) {
  // All program data lies in the one segment that DS holds.
  uint16_t segment;
  asm("movw %%ds, %0" : "=r"(segment));
  return static_cast<uint32_t>(segment) << 16 |
         static_cast<uint16_t>(reinterpret_cast<uintptr_t>(data));
}

void FarCopy(uint32_t source, void* destination, uint16_t count) {
  uint16_t segment = static_cast<uint16_t>(source >> 16);
  uint16_t offset = static_cast<uint16_t>(source);
  // DS names the source only for the copy; ES:DI is the program's own data.
  asm volatile(
      "pushw %%ds\n\t"
      "movw %w[segment], %%ds\n\t"
      "rep movsb\n\t"
      "popw %%ds"
      : "+S"(offset), "+D"(destination), "+c"(count)
      : [segment] "r"(segment)
      : "memory");
}
