// The fields of a program information file that dvp makes, changes and shows.
#ifndef SKIPJACK_TOOLS_DVP_FIELDS_H
#define SKIPJACK_TOOLS_DVP_FIELDS_H

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dvp {

// The length of the files that dvp makes.
constexpr std::size_t kImageSize = 416;
// The title's room: 30 characters, padded with blanks.
constexpr std::size_t kTitleRoom = 30;
// The room of the program, the directory and the parameters: 64 bytes less the ending zero.
constexpr std::size_t kTextRoom = 63;
// The drive byte that means no drive is given.
constexpr char kNoDrive = ' ';

// The fields a command writes; each one that is set replaces the image's.
struct FieldChanges {
  std::optional<std::string> title, program, directory, parameters;
  std::optional<char> drive;  // kNoDrive: none given
};

// A new image: kImageSize zero bytes, a blank title and no drive.
std::vector<std::uint8_t> EmptyImage();

// Checks that each change fits its field: the title 30 characters, the program, the directory
// and the parameters 63, a drive a letter or kNoDrive, a directory without a drive. False with a
// message in error that names the option (--title, --program, --drive, --dir, --params).
bool CheckChanges(const FieldChanges& changes, std::string& error);

// Writes the changes into image and leaves every other byte as it is. An image too short for a
// field that is written is lengthened with zero bytes to that field's end.
void ApplyChanges(std::vector<std::uint8_t>& image, const FieldChanges& changes);

// What `dvp show` prints for the file name and its image: the name, the length and each field,
// one per line, texts in double quotes.
std::string ShowText(const std::string& name, const std::vector<std::uint8_t>& image);

}  // namespace dvp

#endif
