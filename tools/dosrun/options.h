// dosrun's command line: the options, the program and its one argument.
#ifndef SKIPJACK_TOOLS_DOSRUN_OPTIONS_H
#define SKIPJACK_TOOLS_DOSRUN_OPTIONS_H

#include <string>
#include <vector>

#include "tools/dosrun/com_run.h"

namespace dosrun {

struct Options {
  StopAt stopAt = StopAt::kEnd;  // --stop-at-first-read
  std::string reportPath;        // --report FILE: where the run's figures are appended
  std::string profilePath;       // --profile FILE: where the instructions per offset are written
  std::string program;
  std::string argument;  // empty: the program is started without one
};

constexpr const char* kUsage =
    "usage: dosrun [--stop-at-first-read] [--report FILE] [--profile FILE] PROGRAM.COM "
    "[ARGUMENT]";

// The options come first, then the program and at most one argument. Returns false for a command
// line that does not fit that.
bool ParseOptions(const std::vector<std::string>& words, Options& options);

}  // namespace dosrun

#endif
