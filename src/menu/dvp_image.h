// The layout of a program information image, as the launch reads and patches it.
#ifndef SKIPJACK_MENU_DVP_IMAGE_H
#define SKIPJACK_MENU_DVP_IMAGE_H

#include <stdint.h>

// At most the first 512 bytes of a file are read; only the count read goes to DESQview.
const uint16_t DvpSize = 512;

// A blank in the drive byte means no drive is given.
const uint16_t DvpDriveOffset = 0x64;

// The directory without its drive, zero-ended, 65h to A4h; a zero first byte means none.
const uint16_t DvpDirectoryOffset = 0x65;

// The parameters, zero-ended, A5h to E4h; "?" and a zero mean they are supplied at start.
const uint16_t DvpParametersOffset = 0xA5;

// The characters a directory or the parameters may hold: 64 bytes less the zero.
const uint16_t DvpFieldRoom = 63;

#endif
