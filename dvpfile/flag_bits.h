// Single bits of an image's flags bytes, read and written where the image holds their byte.
#ifndef SKIPJACK_DVPFILE_FLAG_BITS_H
#define SKIPJACK_DVPFILE_FLAG_BITS_H

#include <cstdint>

#include "dvpfile/image_file.h"
#include "formats/dvp_layout.h"

namespace dvpfile {

// Whether the flags byte at where has bit set; false when the image ends before it.
bool FlagSet(const Image& image, dvp_layout::Field where, std::uint8_t bit);

// Sets or clears bit in the flags byte at where, when the image holds it.
void FollowFlag(Image& image, dvp_layout::Field where, std::uint8_t bit, bool on);

}  // namespace dvpfile

#endif
