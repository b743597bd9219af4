// The fields of a program information image that the launch reads and patches, under the
// program's own names; where they lie comes from the file's one layout.
#ifndef SKIPJACK_MENU_DVP_IMAGE_H
#define SKIPJACK_MENU_DVP_IMAGE_H

#include <stdint.h>

#include "formats/dvp_layout.h"

// At most the first 512 bytes of a file are read; only the count read goes to DESQview.
const uint16_t DvpSize = 512;

// A blank in the drive byte means no drive is given.
const uint16_t DvpDriveOffset = dvp_layout::kDrive.offset;

// The directory without its drive, zero-ended, 65h to A4h; a zero first byte means none.
const uint16_t DvpDirectoryOffset = dvp_layout::kDirectory.offset;

// The parameters, zero-ended, A5h to E4h; "?" and a zero mean they are supplied at start.
const uint16_t DvpParametersOffset = dvp_layout::kParameters.offset;

// The characters a directory or the parameters may hold: 64 bytes less the zero.
const uint16_t DvpFieldRoom = dvp_layout::kParameters.size - 1;
static_assert(dvp_layout::kDirectory.size == dvp_layout::kParameters.size,
              "one room for the directory and the parameters");

#endif
