// The checks of a program information image: what would keep DESQview from starting it, its
// size and, from version 01h on, its checksum.
#ifndef SKIPJACK_DVPFILE_IMAGE_CHECKS_H
#define SKIPJACK_DVPFILE_IMAGE_CHECKS_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "dvpfile/image_file.h"

namespace dvpfile {

// The 8-bit sum of bytes 02h to 170h; bytes past the image's end count as zero.
std::uint8_t ComputeChecksum(const Image& image);

// Writes the sum at 01h, when the image holds that byte.
void StoreChecksum(Image& image);

// 382, 394 or 416 bytes: the sizes of the file's documented levels.
bool IsDocumentedSize(std::size_t size);

// The version byte at 17Eh; 00h for an image that ends before it, as a DESQview 1.2 file does.
std::uint8_t FileVersion(const Image& image);

// Whether the byte at 01h must be the sum: in a file of version 01h or later. DESQview 1.x wrote
// none (00h) in the files of version 00h.
bool ChecksumCounts(const Image& image);

enum class Problem {
  kUndocumentedSize,  // not 382, 394 or 416 bytes
  kWrongChecksum,     // the byte at 01h is not the sum (when it counts and the image holds 170h)
};

// A problem found, with its text for people, such as
// "the checksum at 001h is 00h, but bytes 002h to 170h sum to 5Ah".
struct Fault {
  Problem problem;
  std::string text;
};

// The image's problems, in this order: the size, the checksum. The shapes of DESQview's own
// files are none: a file of version 00h without a checksum, a text that fills its field.
std::vector<Fault> FindFaults(const Image& image);

}  // namespace dvpfile

#endif
