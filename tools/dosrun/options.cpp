// dosrun's command line: the options, the program and its one argument.
#include "tools/dosrun/options.h"

namespace dosrun {

namespace {

// Takes the option at words[i] (and its value), moving i past it; false for an unknown option
// or a missing value.
bool TakeOption(const std::vector<std::string>& words, std::size_t& i, Options& options) {
  const std::string& word = words[i++];
  if (word == "--stop-at-first-read") {
    options.stopAt = StopAt::kFirstKeyboardRead;
    return true;
  }
  std::string* path = word == "--report"    ? &options.reportPath
                      : word == "--profile" ? &options.profilePath
                                            : nullptr;
  if (path && i < words.size() && !words[i].empty()) {
    *path = words[i++];
    return true;
  }
  return false;
}

}  // namespace

bool ParseOptions(const std::vector<std::string>& words, Options& options) {
  std::size_t i = 0;
  while (i < words.size() && words[i].rfind("--", 0) == 0)
    if (!TakeOption(words, i, options)) return false;
  std::size_t left = words.size() - i;
  if (left < 1 || left > 2) return false;
  options.program = words[i];
  if (left == 2) options.argument = words[i + 1];
  return true;
}

}  // namespace dosrun
