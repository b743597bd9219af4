// The launch modes' words in DESK_LAUNCH.
#include "desk/core/launch_modes.h"

#include <cstddef>

namespace desk {
namespace {

struct ModeWord {
  LaunchMode mode;
  const char* word;
};

// Built from the same DESK_LAUNCH_MODES rows as the enum, so the words follow the rows' order; the
// function column is not used here.
const ModeWord kModeWords[] = {
#define DESK_LAUNCH_MODE_WORD(mode, word, ...) {LaunchMode::mode, word},
    DESK_LAUNCH_MODES(DESK_LAUNCH_MODE_WORD)
#undef DESK_LAUNCH_MODE_WORD
};

constexpr std::size_t kModeCount = sizeof kModeWords / sizeof kModeWords[0];

}  // namespace

// The match is exact and case-sensitive; on false, mode is left as it was.
bool LaunchModeNamed(const std::string& word, LaunchMode& mode) {
  for (const ModeWord& row : kModeWords) {
    if (word == row.word) {
      mode = row.mode;
      return true;
    }
  }
  return false;
}

std::string LaunchModeWords() {
  std::string words;
  for (std::size_t i = 0; i < kModeCount; ++i) {
    // Each word after the first is preceded by ", ", and the last by " or ". With a single mode,
    // the result is just its word.
    if (i > 0) words += i + 1 == kModeCount ? " or " : ", ";
    words += kModeWords[i].word;
  }
  return words;
}

}  // namespace desk
