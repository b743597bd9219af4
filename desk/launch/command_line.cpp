// Reading the program field as a DOS command line.
#include "desk/launch/command_line.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace desk {
namespace {

using dvpfile::FirstWord;
using dvpfile::WordsAfterFirst;

// COMMAND.COM's own commands, in capitals.
const char* const kInternalCommands[] = {
    "BREAK",    "CALL",  "CD",    "CHCP",  "CHDIR", "CLS",    "COPY", "CTTY",   "DATE",
    "DEL",      "DIR",   "ECHO",  "ERASE", "EXIT",  "FOR",    "GOTO", "IF",     "LH",
    "LOADHIGH", "MD",    "MKDIR", "PATH",  "PAUSE", "PROMPT", "RD",   "REM",    "REN",
    "RENAME",   "RMDIR", "SET",   "SHIFT", "TIME",  "TYPE",   "VER",  "VERIFY", "VOL"};

// The line without the blanks at its start and end.
std::string Trimmed(const std::string& text) {
  // Only spaces are trimmed, not tabs: "  dir  " gives "dir", and all blanks give "".
  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return "";
  // The length runs from the first to the last non-blank, both included.
  return text.substr(start, text.find_last_not_of(' ') + 1 - start);
}

// A single blank goes between the two only when both are non-empty; otherwise the non-empty one is
// returned alone, or "" when both are empty.
std::string Joined(const std::string& first, const std::string& second) {
  if (first.empty()) return second;
  return second.empty() ? first : first + " " + second;
}

}  // namespace

bool IsDosInternalCommand(const std::string& word) {
  std::string upper;
  // Only ASCII a to z are raised to capitals; other bytes are compared as they are, against whole
  // command names only.
  std::transform(word.begin(), word.end(), std::back_inserter(upper),
                 [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
  return std::any_of(std::begin(kInternalCommands), std::end(kInternalCommands),
                     [&](const char* command) { return upper == command; });
}

// The order matters. An internal command always runs through COMMAND.COM. A first word that is no
// DOS program name starts on the host. A DOS program starts directly only when the program field
// holds nothing after it.
StartKind StartKindOf(const dvpfile::ProgramInfo& info) {
  std::string program = FirstWord(info.program);
  if (IsDosInternalCommand(program)) return StartKind::kCommandLine;
  if (!dvpfile::IsDosProgramName(program)) return StartKind::kHost;
  return WordsAfterFirst(info.program).empty() ? StartKind::kDosProgram : StartKind::kCommandLine;
}

dvpfile::ProgramInfo AsStarted(const dvpfile::ProgramInfo& info) {
  // All other fields are copied from info; only the program and parameters are rewritten.
  dvpfile::ProgramInfo started = info;
  started.program = FirstWord(info.program);
  // The program field's extra words come first, then the file's parameters.
  started.parameters = Joined(WordsAfterFirst(info.program), info.parameters);
  return started;
}

std::string CommandComLine(const dvpfile::ProgramInfo& info) {
  // The program field is trimmed but the parameters are not, so any blanks inside or around the
  // parameters reach COMMAND.COM unchanged.
  return Joined(Trimmed(info.program), info.parameters);
}

}  // namespace desk
