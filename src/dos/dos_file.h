// Files of bytes through DOS interrupt 21h: open (3Dh), read (3Fh), close (3Eh).
#ifndef SKIPJACK_DOS_DOS_FILE_H
#define SKIPJACK_DOS_DOS_FILE_H

#include <stdint.h>

#include "formats/dos_api.h"
#include "util/short_string.h"

// The most characters of a name that OpenFile hands DOS: a longer name is cut.
const uint16_t OpenNameLimit = 63;

// Opens name (cut to OpenNameLimit characters) with the access mode (dos_api::kOpenFor...); on
// success stores the DOS handle. Returns 0 or the DOS error code.
uint16_t OpenFile(TextView name, uint8_t mode, uint16_t& handle);

// Reads up to count bytes into buffer; stores the count read. Returns 0 or the DOS error code.
uint16_t ReadFile(uint16_t handle, void* buffer, uint16_t count, uint16_t& countRead);

// Closes the handle. Returns 0 or the DOS error code.
uint16_t CloseFile(uint16_t handle);

#endif
