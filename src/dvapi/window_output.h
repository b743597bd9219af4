// Writing to DESQview windows: text, lines with attributes, window streams, clear and redraw.
#ifndef SKIPJACK_DVAPI_WINDOW_OUTPUT_H
#define SKIPJACK_DVAPI_WINDOW_OUTPUT_H

#include <stdint.h>

#include "dvapi/object_handle.h"
#include "util/short_string.h"

// Writes length characters at text to window.
void WriteText(ObjectHandle window, const char* text, int16_t length);

// The same for a text of at most 255 characters, sent from a copy of its own.
void WriteText(ObjectHandle window, TextView text);

// Writes a window stream (1Bh, kind, length word, command bytes) whole to the object in window.
// When DESQview answers with a handle, it replaces the one in window.
void WriteStream(ObjectHandle& window, const uint8_t* stream);

// Writes characters with one display attribute each to window.
void WriteWithAttributes(ObjectHandle window, const char* text, int16_t textLength,
                         const char* attributes, int16_t attributesLength);

// The same for texts of at most 255 characters, each sent from a copy of its own.
void WriteWithAttributes(ObjectHandle window, TextView text, TextView attributes);

// ERASE (0Eh): blanks the window from its scroll origin to its end.
void ClearWindow(ObjectHandle window);

// Shows window on screen as it now stands.
void RedrawWindow(ObjectHandle window);

#endif
