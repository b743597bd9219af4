// The program field of a program information file as DESQview reads it: a DOS command line, its
// first word the program and the words after it the first of the program's parameters.
#ifndef SKIPJACK_DESK_LAUNCH_COMMAND_LINE_H
#define SKIPJACK_DESK_LAUNCH_COMMAND_LINE_H

#include <string>

#include "dvpfile/program_info.h"

namespace desk {

// How the desk starts a program field.
enum class StartKind {
  kHost,        // a host program: the first word is no DOS program and no DOS internal command
  kDosProgram,  // a DOS program alone (.COM, .EXE or .BAT): the loader starts it in DOSBox
  kCommandLine  // a DOS internal command, or a DOS program with words after it: COMMAND.COM runs
                // the line in DOSBox, as DESQview hands such a line to COMMAND.COM
};

// True for a command that COMMAND.COM carries out itself (`prompt`, `cd`, `dir`, ...), letter
// case ignored.
bool IsDosInternalCommand(const std::string& word);

// How the program field of info starts.
StartKind StartKindOf(const dvpfile::ProgramInfo& info);

// info as the start sees it: the program is the program field's first word, and the words after
// it come before the file's parameters (one blank between the two when both are given).
dvpfile::ProgramInfo AsStarted(const dvpfile::ProgramInfo& info);

// The line COMMAND.COM runs for a kCommandLine start: the program field and, after one blank, the
// file's parameters, byte for byte.
std::string CommandComLine(const dvpfile::ProgramInfo& info);

}  // namespace desk

#endif
