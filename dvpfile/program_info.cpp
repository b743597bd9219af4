// Reading the fields that a start needs from an image.
#include "dvpfile/program_info.h"

#include <cctype>

#include "dvpfile/field_table.h"
#include "dvpfile/field_value.h"

namespace dvpfile {

namespace L = dvp_layout;

namespace {

std::string Text(const Image& image, dvp_layout::Field where) {
  return FieldText(image, FieldAt(where));
}

// The byte at where, or 0 past the image's end.
std::uint8_t Byte(const Image& image, dvp_layout::Field where) {
  return where.offset < image.size() ? image[where.offset] : 0;
}

bool EndsWith(const std::string& name, const char* extension) {
  std::string tail(extension);
  if (name.size() < tail.size()) return false;
  for (std::size_t i = 0; i < tail.size(); ++i) {
    char c = char(std::toupper(static_cast<unsigned char>(name[name.size() - tail.size() + i])));
    if (c != tail[i]) return false;
  }
  return true;
}

}  // namespace

ProgramInfo ReadProgramInfo(const Image& image) {
  ProgramInfo info;
  info.title = Text(image, L::kTitle);
  info.program = Text(image, L::kProgram);
  info.drive = Byte(image, L::kDrive);
  info.directory = Text(image, L::kDirectory);
  info.parameters = Text(image, L::kParameters);
  info.closeOnExit = ClosesOnExit(image);
  return info;
}

bool ClosesOnExit(const Image& image) {
  if (Byte(image, L::kCloseOnExit) != 0) return true;
  return (Byte(image, L::kFlags4) & L::kFlags4CloseIfProgram) != 0 &&
         IsComOrExeName(Text(image, L::kProgram));
}

bool IsComOrExeName(const std::string& program) {
  return EndsWith(program, ".COM") || EndsWith(program, ".EXE");
}

bool IsDosProgramName(const std::string& program) {
  return IsComOrExeName(program) || EndsWith(program, ".BAT");
}

}  // namespace dvpfile
