// Starting applications from program information images.
#ifndef SKIPJACK_DESK_LAUNCH_LAUNCHER_H
#define SKIPJACK_DESK_LAUNCH_LAUNCHER_H

#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "desk/core/config.h"
#include "desk/core/trace.h"
#include "desk/dos/drive_map.h"
#include "desk/launch/dosbox_launcher.h"
#include "dvpfile/program_info.h"

namespace desk {

// Splits parameters into arguments at blanks; runs of blanks give no empty argument.
std::vector<std::string> SplitParameters(const std::string& parameters);

// Around a program that runs in the foreground: release gives the terminal to it, ended tells how
// it ended while the terminal is still its (the desk waits for a key there, so the program's last
// output can be read; only for an image that does not close on exit), retake takes the terminal
// back and draws the screen again. Any may be empty.
struct TerminalHandover {
  std::function<void()> release;
  std::function<void(const std::string& title, int status)> ended;
  std::function<void()> retake;
};

class Launcher {
 public:
  Launcher(const Config& config, const DriveMap& drives, Trace& trace);

  void setTerminalHandover(TerminalHandover handover) { handover_ = std::move(handover); }

  // Serves function 102Ch: starts the program of the image as a separate process (no shell) in
  // the launch mode, writes the `start` trace line, and returns the segment of the new task's
  // handle, or 0 when it cannot be started. In the foreground mode it returns when the program
  // has ended; in the tmux mode when tmux has opened the program's window. The image's title
  // names the tmux window and the foreground end line; its close-on-exit decides whether the
  // tmux window stays when the program ends, and whether the foreground waits for a key then.
  // A DOS program starts in DOSBox instead, beside the desk in every mode but none
  // (dosbox_launcher.h).
  std::uint16_t start(const std::vector<std::uint8_t>& image);

  // Waits for the processes started so far, DOSBoxes included.
  void waitForAll();

 private:
  bool startApplication(const dvpfile::ProgramInfo& info);

  const Config& config_;
  const DriveMap& drives_;
  Trace& trace_;
  std::vector<pid_t> started_;
  TerminalHandover handover_;
  std::uint16_t nextSegment_;
  DosBoxLauncher dosbox_;
};

}  // namespace desk

#endif
