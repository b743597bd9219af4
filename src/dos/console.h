// Standard output through DOS function 40h.
#ifndef SKIPJACK_DOS_CONSOLE_H
#define SKIPJACK_DOS_CONSOLE_H

#include "util/short_string.h"

// Writes text and CR LF to standard output; a failed write is an I/O-error stop.
void WriteLine(TextView text);

#endif
