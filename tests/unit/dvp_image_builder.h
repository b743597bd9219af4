// Program information images for tests: a 416-byte image holding only the fields a start takes,
// at their places in the one layout, zeros elsewhere; or in the shapes DESQview itself wrote.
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

// How DESQview's own program setup wrote a file: DESQview 1.x as version 00h with no checksum
// and a zero after the title's text, DESQview 2.x as version 01h or 02h with the sum at 01h.
struct Shape {
  std::uint8_t version;
  bool checksum;        // the 8-bit sum of 02h to 170h at 01h; else 00h
  bool zeroAfterTitle;  // the title's text, a zero, then blanks
};
constexpr Shape kDesqview1 = {0x00, false, true};
constexpr Shape kDesqview2 = {0x02, true, false};

// The image of fields in shape, 416 bytes: each text followed by a zero, where the field leaves
// room for one, and blanks to the field's end; the drive byte as given (DESQview 1.x: 00h for
// none, 2.x a blank); zeros elsewhere.
inline std::vector<std::uint8_t> ImageOf(const Fields& fields, const Shape& shape) {
  using namespace dvp_layout;
  std::vector<std::uint8_t> image(kSizeLevel22, 0);
  auto put = [&image](Field where, const std::string& text, bool zero) {
    std::string bytes = text.substr(0, where.size);
    if (zero && bytes.size() < where.size) bytes += '\0';
    bytes.resize(where.size, ' ');
    std::copy(bytes.begin(), bytes.end(), image.begin() + where.offset);
  };
  put(kTitle, fields.title, shape.zeroAfterTitle);
  put(kProgram, fields.program, true);
  image[kDrive.offset] = std::uint8_t(fields.drive);
  put(kDirectory, fields.directory, true);
  put(kParameters, fields.parameters, true);
  put(kSharedProgram, "", true);
  put(kSharedData, "", true);
  image[kVersion.offset] = shape.version;
  if (shape.checksum) {
    std::uint8_t sum = 0;
    for (std::size_t i = kChecksumFirst; i <= kChecksumLast; ++i)
      sum = std::uint8_t(sum + image[i]);
    image[kChecksum.offset] = sum;
  }
  return image;
}

}  // namespace dvp_test

#endif
