// The desk's settings, taken from the DESK_* environment variables.
#ifndef SKIPJACK_DESK_CORE_CONFIG_H
#define SKIPJACK_DESK_CORE_CONFIG_H

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "desk/core/faults.h"
#include "desk/core/launch_modes.h"

namespace desk {

struct Config {
  bool dvPresent = true;                   // DESK_DV=none clears it
  std::uint16_t dvVersion = 0x0201;        // DESK_DV=2.01: major in the high byte, minor low
  std::string keysPath;                    // DESK_KEYS: the key script; empty: none
  std::string tracePath;                   // DESK_TRACE: empty: no trace
  std::string screenPath;                  // DESK_SCREEN: empty: no screen dumps
  std::string svgPath;                     // DESK_SVG: the latest screen as SVG; empty: none
  std::string statsPath;                   // DESK_STATS: the object counts at the end; empty: none
  std::string dvpPath;                     // DESK_DVP: the own window's program information file
  std::map<char, std::string> drives;      // DESK_DRIVES: drive letter (upper case) to host folder
  LaunchMode launch = LaunchMode::kSpawn;  // DESK_LAUNCH; unset: DefaultLaunchMode
  bool terminal = false;                   // keys from and screen on the terminal (UsesTerminal)
  std::vector<Fault> faults;               // DESK_FAULTS: the calls to fail
};

// One DESK_* setting: its name and what it sets, in one line.
struct SettingHelp {
  const char* name;     // the environment variable, with the form of its value
  const char* meaning;  // one line
};

// Every DESK_* setting that ConfigFromEnvironment reads, in the order --help lists them.
const std::vector<SettingHelp>& Settings();

// Whether keys come from the terminal and the screen is drawn on it: only without a key script,
// and when standard input and output are both terminals or, redirected, the process has a
// controlling terminal (/dev/tty) to use instead.
bool UsesTerminal(bool keyScript, bool standardStreamsAreTerminals, bool controllingTerminal);

// The launch mode when DESK_LAUNCH is not set: spawn with a key script, else tmux inside tmux
// ($TMUX set), else the foreground.
LaunchMode DefaultLaunchMode(bool keyScript, bool insideTmux);

// Reads the DESK_* variables (and $TMUX, and whether standard input and output are terminals or
// a controlling terminal is there).
// On a malformed value, returns false with a message in error.
bool ConfigFromEnvironment(Config& config, std::string& error);

}  // namespace desk

#endif
