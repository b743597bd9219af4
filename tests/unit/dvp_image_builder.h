// Program information images for tests: a 416-byte image holding only the fields a start takes,
// at their places in the one layout, zeros elsewhere.
#ifndef SKIPJACK_TESTS_UNIT_DVP_IMAGE_BUILDER_H
#define SKIPJACK_TESTS_UNIT_DVP_IMAGE_BUILDER_H

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/dvp_layout.h"

namespace dvp_test {

struct Fields {
  std::string title, program;
  char drive;
  std::string directory, parameters;
};

// The image of fields (the title padded with blanks), cut to size.
inline std::vector<std::uint8_t> ImageOf(const Fields& fields, std::size_t size = 416) {
  using namespace dvp_layout;
  std::vector<std::uint8_t> image(kSizeLevel22, 0);
  std::string title = fields.title + std::string(kTitle.size - fields.title.size(), ' ');
  std::copy(title.begin(), title.end(), image.begin() + kTitle.offset);
  std::copy(fields.program.begin(), fields.program.end(), image.begin() + kProgram.offset);
  image[kDrive.offset] = std::uint8_t(fields.drive);
  std::copy(fields.directory.begin(), fields.directory.end(), image.begin() + kDirectory.offset);
  std::copy(fields.parameters.begin(), fields.parameters.end(), image.begin() + kParameters.offset);
  image.resize(size);
  return image;
}

}  // namespace dvp_test

#endif
