// What starting a program takes from its image: the fields that the desk reads at a start, and
// the rules that combine them.
#ifndef SKIPJACK_DVPFILE_PROGRAM_INFO_H
#define SKIPJACK_DVPFILE_PROGRAM_INFO_H

#include <cstdint>
#include <string>

#include "dvpfile/image_file.h"

namespace dvpfile {

// A field the image does not hold, or holds only in part, is empty (a text: the part it holds).
struct ProgramInfo {
  std::string title;         // 02h, up to its zero, without its padding blanks
  std::string program;       // 24h, up to its zero (all 64 bytes when it has none)
  std::uint8_t drive = 0;    // 64h: a letter, or a blank for none
  std::string directory;     // 65h, without the drive
  std::string parameters;    // A5h
  bool closeOnExit = false;  // see ClosesOnExit
};

ProgramInfo ReadProgramInfo(const Image& image);

// Whether the program's window closes when it ends, as DESQview reads close on exit (see
// ReadCloseOnExit): yes, or if-program and the program named, the first word of the program
// field, is a .COM or .EXE.
bool ClosesOnExit(const Image& image);

// The first word of a program field, a DOS command line whose words are separated by blanks: the
// program it names; "" for none.
std::string FirstWord(const std::string& line);

// What follows the first word of a command line, without the blanks before and after it, or "".
std::string WordsAfterFirst(const std::string& line);

// A name that ends in .COM, .EXE or .BAT, letter case ignored: a DOS program.
bool IsDosProgramName(const std::string& program);

// A name that ends in .COM or .EXE, letter case ignored.
bool IsComOrExeName(const std::string& program);

}  // namespace dvpfile

#endif
