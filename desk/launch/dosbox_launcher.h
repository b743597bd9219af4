// Starting DOS programs in DOSBox, beside the desk, through the desk's DOS loader.
#ifndef SKIPJACK_DESK_LAUNCH_DOSBOX_LAUNCHER_H
#define SKIPJACK_DESK_LAUNCH_DOSBOX_LAUNCHER_H

#include <sys/types.h>

#include <map>
#include <string>
#include <vector>

#include "desk/core/trace.h"
#include "desk/dos/drive_map.h"
#include "dvpfile/program_info.h"

namespace desk {

using dvpfile::ProgramInfo;

// True when DOSBox can open a window: DISPLAY, WAYLAND_DISPLAY or SDL_VIDEODRIVER is set (not
// empty).
bool HasDisplay();

class DosBoxLauncher {
 public:
  // named: the drives DESK_DRIVES names.
  DosBoxLauncher(const std::map<char, std::string>& named, const DriveMap& drives, Trace& trace);

  // Starts DOSBox from the host's PATH, without a shell, beside the desk (in a process group of
  // its own, its standard streams the null device), to run the DOS program of info through the
  // loader (see dosbox_setup.h) from a private folder of its own. False when it cannot: then a
  // reason that is DOSBox's own goes to the trace as a `dosbox: REASON` line; a program or
  // directory that is not there writes none, as for any program.
  bool start(const ProgramInfo& info);

  // Waits for every DOSBox started and removes its private folder.
  void waitForAll();

 private:
  struct Started {
    pid_t pid;
    std::string folder;
  };

  bool fail(const std::string& reason);
  // Removes the folders of the DOSBoxes that have ended.
  void removeEnded();

  const std::map<char, std::string>& named_;
  const DriveMap& drives_;
  Trace& trace_;
  std::vector<Started> started_;
};

}  // namespace desk

#endif
