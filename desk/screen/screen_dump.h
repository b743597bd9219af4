// Screen dumps: the whole screen as UTF-8 text, appended to a file at every wait for input.
#ifndef SKIPJACK_DESK_SCREEN_SCREEN_DUMP_H
#define SKIPJACK_DESK_SCREEN_SCREEN_DUMP_H

#include <cstdio>
#include <string>

#include "desk/screen/screen.h"

namespace desk {

// The 25 lines of the screen, each all 80 columns in UTF-8 and ended by a line feed.
std::string ScreenText(const Screen& screen);

class ScreenDump {
 public:
  // An empty path gives a dump that writes nothing; a file that cannot be written throws
  // std::runtime_error.
  explicit ScreenDump(const std::string& path);
  ~ScreenDump();
  ScreenDump(const ScreenDump&) = delete;
  ScreenDump& operator=(const ScreenDump&) = delete;

  // Appends "--- screen N" (N from 1) and the screen's 25 lines, and flushes.
  void append(const Screen& screen);
  void close();
  // Whether append writes anything: a path was given and the dump is not closed.
  bool writes() const { return file_ != nullptr; }

 private:
  std::FILE* file_ = nullptr;
  int count_ = 0;
};

}  // namespace desk

#endif
