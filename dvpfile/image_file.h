// Program information images, and reading and writing them as whole files.
#ifndef SKIPJACK_DVPFILE_IMAGE_FILE_H
#define SKIPJACK_DVPFILE_IMAGE_FILE_H

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace dvpfile {

// The bytes of a program information file, from offset 0.
using Image = std::vector<std::uint8_t>;

// No program information file is larger: a file that is, is refused rather than read whole.
constexpr std::size_t kLargestFile = 65536;

// Reads the whole file at path into image. False, with error "cannot read PATH: REASON", when it
// cannot be opened or read (a folder: "Is a directory") or is larger than kLargestFile.
bool ReadImageFile(const std::string& path, Image& image, std::string& error);

// Writes image as the whole file at path, replacing what was there. False, with error
// "cannot write PATH: REASON".
bool WriteImageFile(const std::string& path, const Image& image, std::string& error);

}  // namespace dvpfile

#endif
