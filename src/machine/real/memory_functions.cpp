// memcpy, memset and memmove for the calls the compiler makes on its own (struct copies and
// clears); the real-mode build has no C library.
#include <stddef.h>

extern "C" {

void* memcpy(void* destination, const void* source, size_t count) {
  void* to = destination;
  asm volatile("rep movsb" : "+D"(to), "+S"(source), "+c"(count) : : "memory");
  return destination;
}

void* memset(void* destination, int value, size_t count) {
  void* to = destination;
  asm volatile("rep stosb" : "+D"(to), "+c"(count) : "a"(value) : "memory");
  return destination;
}

void* memmove(void* destination, const void* source, size_t count) {
  const char* from = static_cast<const char*>(source);
  char* to = static_cast<char*>(destination);
  if (to <= from || to >= from + count) return memcpy(destination, source, count);
  // The destination overlaps the source's end: copy downwards from the last byte.
  from += count - 1;
  to += count - 1;
  asm volatile("std\n\trep movsb\n\tcld" : "+D"(to), "+S"(from), "+c"(count) : : "memory");
  return destination;
}
}
