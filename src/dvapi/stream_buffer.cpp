// The shared single-command stream buffer.
#include "dvapi/stream_buffer.h"

uint8_t StreamBuffer[4 + StreamCommandRoom];

void InitStreamBuffer() {
  StreamBuffer[0] = 0x1B;
}
