// The byte copy in ascending address order.
#include "util/text.h"

void CopyBytes(const void* source, void* destination, uint16_t count) {
  const volatile uint8_t* from = static_cast<const uint8_t*>(source);
  volatile uint8_t* to = static_cast<uint8_t*>(destination);
  // volatile keeps the compiler from turning the loop into memmove, whose overlap rule differs.
  for (uint16_t i = 0; i < count; ++i) to[i] = from[i];
}
