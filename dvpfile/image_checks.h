// The checks of a program information image: its size, its checksum, and the zeros that end
// its texts.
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

enum class Problem {
  kUndocumentedSize,   // not 382, 394 or 416 bytes
  kWrongChecksum,      // the byte at 01h is not the sum (checked when the image holds 170h)
  kNoTerminatingZero,  // a zero-ended text field without its zero
};

// A problem found, with its text for people, such as
// "the checksum at 001h is 00h, but bytes 002h to 170h sum to 5Ah".
struct Fault {
  Problem problem;
  std::string text;
};

// The image's problems, in this order: the size, the checksum, the texts by offset.
std::vector<Fault> FindFaults(const Image& image);

}  // namespace dvpfile

#endif
