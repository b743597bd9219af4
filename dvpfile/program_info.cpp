// Reading the fields that a start needs from an image.
#include "dvpfile/program_info.h"

#include <cctype>

#include "dvpfile/close_on_exit.h"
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

// The program that a program field names: its first word (words are separated by blanks), as
// the field is a DOS command line.
std::string Trimmed(const std::string& text) {
  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return "";
  return text.substr(start, text.find_last_not_of(' ') + 1 - start);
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
  switch (ReadCloseOnExit(image)) {
    case CloseOnExit::kYes:
      return true;
    case CloseOnExit::kIfProgram:
      return IsComOrExeName(FirstWord(Text(image, L::kProgram)));
    case CloseOnExit::kNo:
      break;
  }
  return false;
}

std::string FirstWord(const std::string& line) {
  std::string text = Trimmed(line);
  return text.substr(0, text.find(' '));
}

std::string WordsAfterFirst(const std::string& line) {
  std::string text = Trimmed(line);
  std::size_t blank = text.find(' ');
  return blank == std::string::npos ? "" : Trimmed(text.substr(blank));
}

bool IsComOrExeName(const std::string& program) {
  return EndsWith(program, ".COM") || EndsWith(program, ".EXE");
}

bool IsDosProgramName(const std::string& program) {
  return IsComOrExeName(program) || EndsWith(program, ".BAT");
}

}  // namespace dvpfile
