// The DESQview error box of a window.
#ifndef SKIPJACK_DVAPI_ERROR_BOX_H
#define SKIPJACK_DVAPI_ERROR_BOX_H

#include <stdint.h>

#include "dvapi/object_handle.h"
#include "util/short_string.h"

// Shows length characters at text in a box of rows by columns (their low bytes) belonging to
// window. option sets BH bit 80h; choice 1 sets bit 20h, choice 2 bit 40h, any other neither.
void ShowErrorBox(ObjectHandle window, const char* text, uint16_t length, int16_t rows,
                  int16_t columns, bool option, int16_t choice);

// The same for a text of at most 255 characters, sent from a copy of its own.
void ShowErrorBox(ObjectHandle window, TextView text, int16_t rows, int16_t columns, bool option,
                  int16_t choice);

#endif
