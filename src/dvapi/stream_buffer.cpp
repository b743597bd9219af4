// The shared single-command stream buffer.
#include "dvapi/stream_buffer.h"

#include "formats/dv_api.h"

uint8_t StreamBuffer[4 + StreamCommandRoom];

void InitStreamBuffer() {
  StreamBuffer[0] = dv_api::kStreamIntroducer;
}
