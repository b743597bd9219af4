// Making, changing and showing the fields of a program information image.
#include "tools/dvp_fields.h"

#include <algorithm>

#include "desk/codepage.h"
#include "desk/launcher.h"
#include "desk/trace.h"

namespace dvp {

namespace {

// A byte range in the image: where the field starts and how many bytes it covers.
struct Field {
  std::size_t offset, size;
};
constexpr Field kTitle = {0x02, kTitleRoom};
// Text fields get kTextRoom + 1 = 64 bytes, room for 63 characters and a zero. The title gets
// exactly 30 bytes with no ending zero.
constexpr Field kProgram = {0x24, kTextRoom + 1};
constexpr Field kDrive = {0x64, 1};
constexpr Field kDirectory = {0x65, kTextRoom + 1};
constexpr Field kParameters = {0xA5, kTextRoom + 1};

// Only ASCII letters count; code page bytes above 7Fh do not.
bool IsLetter(char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// An absent change always fits. Otherwise the error names option and room, e.g. "--title is longer
// than 30 characters".
bool Fits(const char* what, const std::optional<std::string>& value, std::size_t room,
          std::string& error) {
  if (!value || value->size() <= room) return true;
  error = std::string(what) + " is longer than " + std::to_string(room) + " characters";
  return false;
}

// Puts text at the field (never past its end), the rest of the field filled with pad.
void Put(std::vector<std::uint8_t>& image, Field field, const std::string& text, char pad) {
  // The image is lengthened before filling, so fill_n and copy_n stay inside the vector. resize
  // here only ever grows it.
  if (image.size() < field.offset + field.size) image.resize(field.offset + field.size, 0);
  // The whole field is padded first, so shorter text leaves no old bytes behind. With zero pad, a
  // 63-character text still keeps the 64th byte zero.
  std::fill_n(image.begin() + long(field.offset), field.size, std::uint8_t(pad));
  std::copy_n(text.begin(), std::min(text.size(), field.size), image.begin() + long(field.offset));
}

// Printable characters as they are (code page 437 as UTF-8), control bytes as \xHH.
std::string Shown(const std::string& text) {
  std::string shown;
  for (char c : text) {
    std::uint8_t byte = std::uint8_t(c);
    if (byte < 0x20 || byte == 0x7F) {
      shown += "\\x" + desk::HexByte(byte);
    } else {
      shown += desk::Cp437ToUtf8(&byte, 1);
    }
  }
  return "\"" + shown + "\"";
}

std::string ShownDrive(std::uint8_t drive) {
  // The blank kNoDrive byte shows as "none" and an ASCII letter as itself; any other byte appears
  // as \x and its hex.
  if (drive == std::uint8_t(kNoDrive)) return "none";
  if (IsLetter(char(drive))) return std::string(1, char(drive));
  return "\\x" + desk::HexByte(drive);
}

std::string ShownParameters(const std::string& parameters) {
  // A parameters text of exactly "?" gets a note that the parameters are supplied at start.
  return Shown(parameters) + (parameters == "?" ? " (supplied at start)" : "");
}

}  // namespace

std::vector<std::uint8_t> EmptyImage() {
  // The title becomes 30 blanks at 02h and the drive byte at 64h a blank; all other bytes stay
  // zero.
  std::vector<std::uint8_t> image(kImageSize, 0);
  Put(image, kTitle, "", ' ');
  Put(image, kDrive, std::string(1, kNoDrive), 0);
  return image;
}

bool CheckChanges(const FieldChanges& changes, std::string& error) {
  // kNoDrive is accepted besides letters.
  if (changes.drive && *changes.drive != kNoDrive && !IsLetter(*changes.drive)) {
    error = "--drive takes one letter, or none";
    return false;
  }
  // A colon anywhere in the directory is refused.
  if (changes.directory && changes.directory->find(':') != std::string::npos) {
    error = "--dir takes the directory without its drive (give the drive with --drive)";
    return false;
  }
  // The && chain stops at the first field that is too long, checking title, program, dir, then
  // params, so error holds one message.
  return Fits("--title", changes.title, kTitleRoom, error) &&
         Fits("--program", changes.program, kTextRoom, error) &&
         Fits("--dir", changes.directory, kTextRoom, error) &&
         Fits("--params", changes.parameters, kTextRoom, error);
}

void ApplyChanges(std::vector<std::uint8_t>& image, const FieldChanges& changes) {
  // The fields do not overlap (02h–1Fh, 24h–63h, 64h, 65h–A4h, A5h–E4h), so the order of these
  // writes does not matter.
  if (changes.title) Put(image, kTitle, *changes.title, ' ');
  if (changes.program) Put(image, kProgram, *changes.program, 0);
  if (changes.drive) Put(image, kDrive, std::string(1, *changes.drive), 0);
  if (changes.directory) Put(image, kDirectory, *changes.directory, 0);
  if (changes.parameters) Put(image, kParameters, *changes.parameters, 0);
}

std::string ShowText(const std::string& name, const std::vector<std::uint8_t>& image) {
  desk::ProgramInfo info = desk::ParseProgramInfo(image);
  // An image of 64h bytes or fewer has no drive byte, and its drive shows as "none".
  bool hasDrive = image.size() > kDrive.offset;
  std::string text = "file: " + name + "\n";
  text += "length: " + std::to_string(image.size()) + " bytes\n";
  text += "title: " + Shown(info.title) + "\n";
  text += "program: " + Shown(info.program) + "\n";
  text += "drive: " + (hasDrive ? ShownDrive(info.drive) : "none") + "\n";
  // An empty directory shows as "none" instead of an empty quoted string.
  text += "directory: " + (info.directory.empty() ? "none" : Shown(info.directory)) + "\n";
  text += "parameters: " + ShownParameters(info.parameters) + "\n";
  return text;
}

}  // namespace dvp
