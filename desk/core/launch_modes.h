// The launch modes, one row each: how a started application runs.
#ifndef SKIPJACK_DESK_CORE_LAUNCH_MODES_H
#define SKIPJACK_DESK_CORE_LAUNCH_MODES_H

#include <string>

// ROW(mode, its word in DESK_LAUNCH, the launcher's function that runs a host program in it)
// The functions are the launcher's (desk/launch/launcher.cpp): only it expands them. A mode
// without one (nullptr) starts nothing, and every start in it succeeds. DOS programs start in
// DOSBox in every mode that has a function. Adding a mode is adding its row and its function.
// clang-format off
#define DESK_LAUNCH_MODES(ROW)                                                                \
  ROW(kTmux,       "tmux",       RunInTmuxWindow) /* in a new tmux window */                  \
  ROW(kForeground, "foreground", RunInForeground) /* on the terminal, while the desk waits */ \
  ROW(kSpawn,      "spawn",      RunBeside)       /* as a process beside the desk */          \
  ROW(kNone,       "none",       nullptr)         /* not at all */
// clang-format on

namespace desk {

enum class LaunchMode {
#define DESK_LAUNCH_MODE_ENUMERATOR(mode, ...) mode,
  DESK_LAUNCH_MODES(DESK_LAUNCH_MODE_ENUMERATOR)
#undef DESK_LAUNCH_MODE_ENUMERATOR
};

// The mode that word names in DESK_LAUNCH; false for none.
bool LaunchModeNamed(const std::string& word, LaunchMode& mode);

// The modes' words in the list's order, for a message: "tmux, foreground, spawn or none".
std::string LaunchModeWords();

}  // namespace desk

#endif
