// The desk's settings, taken from the DESK_* environment variables.
#ifndef SKIPJACK_DESK_CONFIG_H
#define SKIPJACK_DESK_CONFIG_H

#include <cstdint>
#include <map>
#include <string>

namespace desk {

enum class LaunchMode { kSpawn, kNone };

struct Config {
  bool dvPresent = true;            // DESK_DV=none clears it
  std::uint16_t dvVersion = 0x0201;  // DESK_DV=2.01: major in the high byte, minor low
  std::string keysPath;             // DESK_KEYS: the key script; empty: none
  std::string tracePath;            // DESK_TRACE: empty: no trace
  std::string screenPath;           // DESK_SCREEN: empty: no screen dumps
  std::map<char, std::string> drives;  // DESK_DRIVES: drive letter (upper case) to host folder
  LaunchMode launch = LaunchMode::kSpawn;  // DESK_LAUNCH
};

// Reads the DESK_* variables. On a malformed value, returns false with a message in error.
bool ConfigFromEnvironment(Config& config, std::string& error);

}  // namespace desk

#endif
