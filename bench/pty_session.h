// One timed run of a menu program on a fresh pseudo-terminal: spawn, menu drawn, keys, end.
#ifndef SKIPJACK_BENCH_PTY_SESSION_H
#define SKIPJACK_BENCH_PTY_SESSION_H

#include <string>
#include <vector>

namespace bench {

// What one run does: the program and its arguments, the text whose arrival in the output means
// that the menu's last row is drawn, and the keys sent once it is.
struct RunPlan {
  std::vector<std::string> command;
  std::string marker;
  std::vector<std::string> keys;  // each written at once, key_gap_ms apart
  int rows = 25, columns = 80;
  int settle_ms = 100;  // after the marker, before the keys: the menu waits for a key
  int key_gap_ms = 0;
  int timeout_ms = 10000;  // for the marker, and again for the end after the keys
  std::string dump_path;   // the whole output stream, when not empty
};

// What one run measured. Times are microseconds from the spawn (drawn) and from the first key
// (ended); peak memory is VmHWM, read while the menu was on screen.
struct RunResult {
  bool drawn = false;
  bool ended = false;
  double drawn_us = 0;
  double ended_us = 0;
  long peak_kb = 0;
  int exit_status = -1;  // the exit code, or 128 plus the signal that ended it
  std::string failure;   // why the run did not complete, when it did not
};

// Runs the plan once; the program is killed when it misses a deadline.
RunResult RunOnce(const RunPlan& plan);

// The peak resident set (VmHWM) of a live process in KiB, or -1.
long PeakResidentKb(int pid);

// Bytes from a key written with C escapes: \r \n \t \e \\ and \xHH.
std::string DecodeKey(const std::string& text);

}  // namespace bench

#endif
