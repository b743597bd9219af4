// The dvp command: its usage, its options and its three commands, make, set and show.
#ifndef SKIPJACK_TOOLS_DVP_COMMAND_H
#define SKIPJACK_TOOLS_DVP_COMMAND_H

#include <ostream>
#include <string>
#include <vector>

namespace dvp {

// Exit statuses: done, a file that cannot be read or written, a command line that is wrong.
constexpr int kDone = 0;
constexpr int kFileFault = 1;
constexpr int kUsageFault = 2;

// Runs dvp with the arguments after the command name; what it prints goes to out, messages to
// err. Returns the exit status.
int RunDvp(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace dvp

#endif
