// The one buffer through which every single-command window stream is written.
#ifndef SKIPJACK_DVAPI_STREAM_BUFFER_H
#define SKIPJACK_DVAPI_STREAM_BUFFER_H

#include <stdint.h>

// The 4-byte stream header (1Bh, kind, length word) and room for 256 command bytes.
const uint16_t StreamCommandRoom = 256;
extern uint8_t StreamBuffer[4 + StreamCommandRoom];

// Start-up of the DESQview interface: the stream introducer 1Bh into byte 0, once, before any
// stream is written. Nothing else writes that byte.
void InitStreamBuffer();

#endif
