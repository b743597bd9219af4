// The one error-report routine: a DESQview error box for a window, and the end of the program
// when the error is fatal.
#ifndef SKIPJACK_ERRORS_SHOW_ERROR_H
#define SKIPJACK_ERRORS_SHOW_ERROR_H

#include <stdint.h>

#include "dvapi/object_handle.h"
#include "util/short_string.h"

// Shows text (cut to 255 characters) in an error box of rows by columns for window. When fatal,
// ends the process with exit code 0 and does not return.
void ShowError(ObjectHandle window, TextView text, int16_t rows, int16_t columns, bool fatal);

#endif
