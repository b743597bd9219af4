// DESQview object handles: offset in the low 16 bits, segment in the high 16 bits.
#ifndef SKIPJACK_DVAPI_OBJECT_HANDLE_H
#define SKIPJACK_DVAPI_OBJECT_HANDLE_H

#include <stdint.h>

typedef uint32_t ObjectHandle;

// A handle is nil only when both halves are 0.
const ObjectHandle NilHandle = 0;

inline uint16_t HandleSegment(ObjectHandle handle) {
  return static_cast<uint16_t>(handle >> 16);
}
inline uint16_t HandleOffset(ObjectHandle handle) {
  return static_cast<uint16_t>(handle);
}

#endif
