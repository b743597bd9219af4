// Reading the program field as a DOS command line.
#include "desk/launch/command_line.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace desk {
namespace {

// COMMAND.COM's own commands, in capitals.
const char* const kInternalCommands[] = {
    "BREAK",    "CALL",  "CD",    "CHCP",  "CHDIR", "CLS",    "COPY", "CTTY",   "DATE",
    "DEL",      "DIR",   "ECHO",  "ERASE", "EXIT",  "FOR",    "GOTO", "IF",     "LH",
    "LOADHIGH", "MD",    "MKDIR", "PATH",  "PAUSE", "PROMPT", "RD",   "REM",    "REN",
    "RENAME",   "RMDIR", "SET",   "SHIFT", "TIME",  "TYPE",   "VER",  "VERIFY", "VOL"};

std::string Trimmed(const std::string& text) {
  std::size_t start = text.find_first_not_of(' ');
  if (start == std::string::npos) return "";
  return text.substr(start, text.find_last_not_of(' ') + 1 - start);
}

std::string Joined(const std::string& first, const std::string& second) {
  if (first.empty()) return second;
  return second.empty() ? first : first + " " + second;
}

}  // namespace

std::string FirstWord(const std::string& line) {
  std::string text = Trimmed(line);
  return text.substr(0, text.find(' '));
}

std::string WordsAfterFirst(const std::string& line) {
  std::string text = Trimmed(line);
  std::size_t blank = text.find(' ');
  return blank == std::string::npos ? "" : Trimmed(text.substr(blank));
}

bool IsDosInternalCommand(const std::string& word) {
  std::string upper;
  std::transform(word.begin(), word.end(), std::back_inserter(upper),
                 [](char c) { return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c; });
  return std::any_of(std::begin(kInternalCommands), std::end(kInternalCommands),
                     [&](const char* command) { return upper == command; });
}

StartKind StartKindOf(const dvpfile::ProgramInfo& info) {
  std::string program = FirstWord(info.program);
  if (IsDosInternalCommand(program)) return StartKind::kCommandLine;
  if (!dvpfile::IsDosProgramName(program)) return StartKind::kHost;
  return WordsAfterFirst(info.program).empty() ? StartKind::kDosProgram : StartKind::kCommandLine;
}

dvpfile::ProgramInfo AsStarted(const dvpfile::ProgramInfo& info) {
  dvpfile::ProgramInfo started = info;
  started.program = FirstWord(info.program);
  started.parameters = Joined(WordsAfterFirst(info.program), info.parameters);
  return started;
}

std::string CommandComLine(const dvpfile::ProgramInfo& info) {
  return Joined(Trimmed(info.program), info.parameters);
}

}  // namespace desk
