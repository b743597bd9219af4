// The desk's settings from the DESK_* environment variables, with a message for each bad value.
#include "desk/core/config.h"

#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "desk/core/host_files.h"
#include "desk/core/terminal_device.h"

namespace desk {
namespace {

// The value of an environment variable; unset and empty are the same.
std::string Variable(const char* name) {
  // getenv gives null for an unset variable and "" for an empty one, so both come back as "" and
  // every caller treats them alike.
  const char* value = std::getenv(name);
  return value ? value : "";
}

// An empty text is not all digits, so "2." and a bare "2" (minor "") are both rejected by
// ParseVersion.
bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

// "none", or MAJOR.MM: the major version in the high byte, the two decimal digits after the
// point as the minor version in the low byte (2.01 is 0201h, 2.60 is 023Ch).
bool ParseVersion(const std::string& text, Config& config, std::string& error) {
  // An empty DESK_DV keeps the defaults that ConfigFromEnvironment's reset put in place: present,
  // version 0201h.
  if (text.empty()) return true;
  if (text == "none") {
    config.dvPresent = false;
    return true;
  }
  // With no point, major is the whole text and minor is "", so "2" fails; "2.60" gives major "2"
  // and minor "60".
  std::size_t point = text.find('.');
  std::string major = text.substr(0, point);
  std::string minor = point == std::string::npos ? "" : text.substr(point + 1);
  // Up to three digits and at most 255 keeps major within the high byte, and exactly two digits
  // keeps minor at most 99 in the low byte; "1.2.3" fails because minor "2.3" is not all digits.
  if (!AllDigits(major) || major.size() > 3 || std::atoi(major.c_str()) > 255 ||
      !AllDigits(minor) || minor.size() != 2) {
    error = "DESK_DV: \"" + text + "\" is neither none nor a version such as 2.01";
    return false;
  }
  // For "2.01": 2 << 8 is 0200h, OR 1 gives 0201h.
  config.dvVersion = std::uint16_t(std::atoi(major.c_str()) << 8 | std::atoi(minor.c_str()));
  return true;
}

bool CheckReadable(const char* name, const std::string& path, std::string& error) {
  // An empty path means the setting is unset and passes; otherwise errno from access explains the
  // refusal.
  if (path.empty() || access(path.c_str(), R_OK) == 0) return true;
  error = std::string(name) + ": cannot read " + path + ": " + std::strerror(errno);
  return false;
}

// One entry of DESK_DRIVES: LETTER=FOLDER, the folder an existing directory.
bool ParseDrive(const std::string& entry, Config& config, std::string& error) {
  // Needs at least a letter, '=' and one folder character: "c=/tmp" passes, while "c=" and
  // "cc=/tmp" fail.
  if (entry.size() < 3 || entry[1] != '=' || !std::isalpha(static_cast<unsigned char>(entry[0]))) {
    error = "DESK_DRIVES: \"" + entry + "\" is not LETTER=FOLDER";
    return false;
  }
  char letter = char(std::toupper(static_cast<unsigned char>(entry[0])));
  std::string folder = entry.substr(2);
  if (!IsDirectory(folder)) {
    error = std::string("DESK_DRIVES: the folder of drive ") + letter + ", " + folder +
            ", is not a directory";
    return false;
  }
  // emplace fails when the letter is already a key, so "c=/a;C=/b" is rejected because both
  // upper-case to C; this relies on drives having been emptied by the reset in
  // ConfigFromEnvironment.
  if (!config.drives.emplace(letter, folder).second) {
    error = std::string("DESK_DRIVES: drive ") + letter + " is given twice";
    return false;
  }
  return true;
}

// C=/path;D=/other; empty entries (a trailing semicolon) are skipped.
bool ParseDrives(const std::string& text, Config& config, std::string& error) {
  // The <= lets the text after the last semicolon be read. For "C=/a;", the second pass sees start
  // 5 == size, takes the empty entry, skips it and stops at start 6. An empty text yields one
  // empty entry, so no drives.
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    std::string entry = text.substr(start, end - start);
    if (!entry.empty() && !ParseDrive(entry, config, error)) return false;
    start = end + 1;
  }
  return true;
}

bool ParseLaunch(const std::string& text, Config& config, std::string& error) {
  if (text.empty()) {
    // Depends on keysPath having been set before, which ConfigFromEnvironment does before calling
    // this.
    config.launch = DefaultLaunchMode(!config.keysPath.empty(), !Variable("TMUX").empty());
    return true;
  }
  if (!LaunchModeNamed(text, config.launch)) {
    error = "DESK_LAUNCH: unknown launch mode \"" + text + "\" (" + LaunchModeWords() + ")";
    return false;
  }
  return true;
}

}  // namespace

// Built once on first call; the returned reference stays valid for the rest of the program.
const std::vector<SettingHelp>& Settings() {
  // Each line fits 80 columns after its name.
  static const std::vector<SettingHelp> settings{
      {"DESK_DV=none|2.01", "the DESQview presented (default 2.01)"},
      {"DESK_KEYS=FILE", "keys from this key script; nothing is drawn"},
      {"DESK_TRACE=FILE", "a trace of every service asked for"},
      {"DESK_SCREEN=FILE", "the screen as text at every wait for input"},
      {"DESK_STATS=FILE", "at the end, the objects the desk still holds"},
      {"DESK_SVG=FILE", "the screen as SVG at every wait for input"},
      {"DESK_DRIVES=C=/path;D=/other", "drive folders (default: every drive is /)"},
      {"DESK_LAUNCH=MODE", "tmux, foreground, spawn or none"},
      {"DESK_FAULTS=CALL:N[:CODE],...", "the N-th call of CALL fails (open:2,start:1)"},
      {"DESK_DVP=FILE", "own window's title, place and size from this DVP"},
  };
  return settings;
}

bool UsesTerminal(bool keyScript, bool standardStreamsAreTerminals, bool controllingTerminal) {
  return !keyScript && (standardStreamsAreTerminals || controllingTerminal);
}

LaunchMode DefaultLaunchMode(bool keyScript, bool insideTmux) {
  if (keyScript) return LaunchMode::kSpawn;
  return insideTmux ? LaunchMode::kTmux : LaunchMode::kForeground;
}

bool ConfigFromEnvironment(Config& config, std::string& error) {
  // Resets everything, so a reused Config keeps nothing from an earlier call.
  config = Config();
  config.keysPath = Variable("DESK_KEYS");
  config.tracePath = Variable("DESK_TRACE");
  config.screenPath = Variable("DESK_SCREEN");
  // The desk's terminal is looked for (the controlling one opened) only without a key script.
  bool keyScript = !config.keysPath.empty();
  config.terminal =
      !keyScript && UsesTerminal(keyScript, DeskTerminal().standard, DeskTerminal().input >= 0);
  config.svgPath = Variable("DESK_SVG");
  config.statsPath = Variable("DESK_STATS");
  config.dvpPath = Variable("DESK_DVP");
  // The && chain stops at the first failing check, so error holds one message and the fields of
  // later settings stay at their defaults.
  return ParseVersion(Variable("DESK_DV"), config, error) &&
         CheckReadable("DESK_KEYS", config.keysPath, error) &&
         CheckReadable("DESK_DVP", config.dvpPath, error) &&
         ParseDrives(Variable("DESK_DRIVES"), config, error) &&
         ParseLaunch(Variable("DESK_LAUNCH"), config, error) &&
         ParseFaults(Variable("DESK_FAULTS"), config.faults, error);
}

}  // namespace desk
