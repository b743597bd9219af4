// A DOS program's start in DOSBox, decided without touching anything.
#include "desk/launch/dosbox_setup.h"

#include <algorithm>
#include <cstring>
#include <set>

#include "desk/core/trace.h"
#include "desk/launch/program_path.h"

namespace desk {
namespace {

// ASCII only, whatever the locale: DOS names compare their letters a to z.
char Upper(char c) {
  // Only a to z are shifted, so bytes from 80h on and every other character pass through
  // unchanged.
  return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

bool IsLetter(char c) {
  return Upper(c) >= 'A' && Upper(c) <= 'Z';
}

bool EndsWithIgnoringCase(const std::string& text, const std::string& end) {
  if (text.size() < end.size()) return false;
  for (std::size_t i = 0; i < end.size(); ++i) {
    // Only text is upper-cased, so end must already be upper case: "go.bat" ends with ".BAT", but
    // nothing ends with ".bat".
    if (Upper(text[text.size() - end.size() + i]) != end[i]) return false;
  }
  return true;
}

bool IsDosNameChar(char c) {
  unsigned char byte = static_cast<unsigned char>(c);
  return byte >= 0x80 || IsLetter(c) || (c >= '0' && c <= '9') ||
         std::strchr("!#$%&'()-@^_`{}~", c) != nullptr;
}

bool AllDosNameChars(const std::string& text) {
  return std::all_of(text.begin(), text.end(), IsDosNameChar);
}

std::string WithBackslashes(std::string path) {
  std::replace(path.begin(), path.end(), '/', '\\');
  return path;
}

// A directory (from its backslash) and a name below it.
std::string Below(const std::string& directory, const std::string& name) {
  // The root already ends in its backslash, so a name below it gets one backslash, "\ED.EXE";
  // otherwise one is added, "\WORK\ED.EXE".
  return directory == "\\" ? "\\" + name : directory + "\\" + name;
}

// A directory without the backslashes at its end, but the root's own.
std::string WithoutTrailingBackslash(std::string directory) {
  while (directory.size() > 1 && directory.back() == '\\') directory.pop_back();
  return directory;
}

std::string Quoted(const std::string& text) {
  return QuotedText(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// The characters that DOSBox's COMMAND.COM would act on in a batch file's parameters.
bool HoldsShellCharacter(const std::string& parameters) {
  return std::any_of(parameters.begin(), parameters.end(), [](char c) {
    // These are the bytes that would redirect, pipe or expand a variable, or, as a CR does, end
    // the line early when COMMAND.COM reads " /C NAME PARAMETERS".
    return static_cast<unsigned char>(c) < 0x20 || std::strchr("<>|%", c) != nullptr;
  });
}

}  // namespace

bool IsDosName(const std::string& name) {
  if (name == "." || name == "..") return true;
  std::size_t dot = name.find('.');
  std::string stem = name.substr(0, dot);
  std::string extension = dot == std::string::npos ? "" : name.substr(dot + 1);
  // "ED.EXE" fits, and so does "README" without a dot, but "ED." (empty extension) and "ED.TEXT"
  // do not. In "A.B.C" the extension is "B.C", which fails on its dot.
  bool extensionFits = dot == std::string::npos || (!extension.empty() && extension.size() <= 3);
  return !stem.empty() && stem.size() <= 8 && extensionFits && AllDosNameChars(stem) &&
         AllDosNameChars(extension);
}

bool AllDosNames(const std::string& path, std::string& bad) {
  // "C:\WORK\ED.EXE" skips "C:" and the first backslash, then checks "WORK" and "ED.EXE". A
  // trailing backslash ends the loop; a doubled one yields an empty part, which is refused.
  std::size_t start = path.size() >= 2 && path[1] == ':' ? 2 : 0;
  if (start < path.size() && path[start] == '\\') ++start;
  while (start < path.size()) {
    std::size_t end = std::min(path.find('\\', start), path.size());
    std::string name = path.substr(start, end - start);
    if (!IsDosName(name)) {
      bad = name;
      return false;
    }
    start = end + 1;
  }
  return true;
}

DosPlace DosPlaceOf(const ProgramInfo& info, const DriveMap& drives) {
  DosPlace place;
  place.drive = Upper(ApplicationDrive(drives, info));
  std::string current = WithBackslashes(drives.currentDirectory(place.drive));
  // The drive map's current directory comes without its leading backslash: "WORK" becomes "\WORK",
  // and an empty one is the root.
  std::string base = current.empty() ? "\\" : Below("\\", current);
  std::string directory = WithBackslashes(DirectoryOf(info));
  if (directory.empty()) {
    place.directory = base;
  } else {
    // A directory that starts with a backslash replaces the current one; "SUB" below "\WORK" gives
    // "\WORK\SUB".
    place.directory = directory[0] == '\\' ? directory : Below(base, directory);
  }
  place.directory = WithoutTrailingBackslash(place.directory);

  std::string name = WithBackslashes(info.program);
  char letter = place.drive;
  // Only a letter before the colon counts as a drive. With the image on C in "\WORK", "D:ED.EXE"
  // becomes "D:\ED.EXE" and "ED.EXE" becomes "C:\WORK\ED.EXE".
  if (name.size() >= 2 && name[1] == ':' && IsLetter(name[0])) {
    letter = Upper(name[0]);
    name = name.substr(2);
  }
  if (name.empty() || name[0] != '\\') {
    name = Below(letter == place.drive ? place.directory : "\\", name);
  }
  place.program = std::string(1, letter) + ":" + name;
  return place;
}

bool DosExecOf(const DosPlace& place, const std::string& parameters, DosExec& exec,
               std::string& reason) {
  // The blank between name and parameters is added only when there are parameters, so an empty
  // tail stays empty.
  std::string words = parameters.empty() ? "" : " " + parameters;
  if (EndsWithIgnoringCase(place.program, ".BAT")) {
    if (HoldsShellCharacter(parameters)) {
      reason = "the parameters of a batch file hold <, >, |, % or a control character";
      return false;
    }
    // The batch file runs through DOSBox's own shell on Z: the tail for "C:\WORK\GO.BAT" with "X"
    // is " /C C:\WORK\GO.BAT X".
    exec = {"Z:\\COMMAND.COM", " /C " + place.program + words};
  } else {
    exec = {place.program, words};
  }
  // The whole tail is measured, " /C NAME" included for a batch file, and it is refused rather
  // than cut.
  if (exec.tail.size() > CommandTailRoom) {
    reason = "the command tail is longer than 126 bytes";
    return false;
  }
  return true;
}

bool CommandLineExecOf(const std::string& line, DosExec& exec, std::string& reason) {
  if (std::any_of(line.begin(), line.end(),
                  [](char c) { return static_cast<unsigned char>(c) < 0x20; })) {
    reason = "the command line holds a control character";
    return false;
  }
  exec = {"Z:\\COMMAND.COM", " /C " + line};
  if (exec.tail.size() > CommandTailRoom) {
    reason = "the command tail is longer than 126 bytes";
    return false;
  }
  return true;
}

std::vector<char> DosBoxDrives(const std::map<char, std::string>& named,
                               const std::vector<char>& needed) {
  std::set<char> letters(needed.begin(), needed.end());
  // The set drops duplicates and sorts, so a drive both named and needed is mounted once, in
  // letter order; named letters are upper-cased here, needed ones already are.
  for (const auto& entry : named) letters.insert(Upper(entry.first));
  letters.erase('Z');
  return std::vector<char>(letters.begin(), letters.end());
}

char LoaderDrive(const std::vector<char>& drives) {
  // The search starts at Y because Z is DOSBox's own; with A to Y all taken, 0 tells the caller
  // that no letter is left.
  for (char letter = 'Y'; letter >= 'A'; --letter) {
    if (std::find(drives.begin(), drives.end(), letter) == drives.end()) return letter;
  }
  return 0;
}

std::string DriveFolderName(char letter) {
  // Drive C's link in the private folder is named "c".
  return std::string(1, char(Upper(letter) - 'A' + 'a'));
}

bool IsPlainPath(const std::string& path) {
  return !path.empty() && std::all_of(path.begin(), path.end(), [](char c) {
    return IsLetter(c) || (c >= '0' && c <= '9') || std::strchr("/._-", c) != nullptr;
  });
}

std::string DosBoxConfig(const std::string& folder, const std::vector<char>& drives,
                         char loaderDrive, bool closeOnExit) {
  std::string loader(1, loaderDrive);
  std::string text =
      "# Made by the desk to start one DOS program; removed when DOSBox ends.\n"
      "[autoexec]\n"
      "@echo off\n";
  for (char letter : drives) {
    // Each line reads like "mount C FOLDER/c", which is why folder must be a plain path.
    text += "mount " + std::string(1, letter) + " " + folder + "/" + DriveFolderName(letter) + "\n";
  }
  text += "mount " + loader + " " + folder + "/" + kLoaderFolder + "\n";
  // With loader drive Y, this line is "Y:\LOADER.COM Y:\REQUEST.DAT".
  text += loader + ":\\" + kLoaderName + " " + loader + ":\\" + kRequestName + "\n";
  if (closeOnExit) text += "exit\n";
  return text;
}

bool PlanDosBoxStart(const ProgramInfo& info, const std::map<char, std::string>& named,
                     const DriveMap& drives, DosBoxPlan& plan, std::string& reason) {
  plan.kind = StartKindOf(info);
  plan.place = DosPlaceOf(AsStarted(info), drives);
  const DosPlace& place = plan.place;
  bool alone = plan.kind != StartKind::kCommandLine;
  // For a command line the program field is not a DOS path, so only the starting drive is checked
  // against Z.
  if (place.drive == 'Z' || (alone && place.program[0] == 'Z')) {
    reason = "drive Z is DOSBox's own";
    return false;
  }
  std::vector<std::string> names{place.directory};
  if (alone) names.push_back(place.program);
  for (const std::string& path : names) {
    std::string bad;
    if (!AllDosNames(path, bad)) {
      reason = Quoted(bad) + " in " + Quoted(path) + " is not a DOS name";
      return false;
    }
  }
  DosExec& exec = plan.exec;
  // A lone program gets its tail from the parameters; a command line is handed whole to
  // COMMAND.COM.
  if (alone ? !DosExecOf(place, info.parameters, exec, reason)
            : !CommandLineExecOf(CommandComLine(info), exec, reason)) {
    return false;
  }
  // The loader's drive is chosen after the mounted drives, so that it never takes a letter they
  // use.
  std::vector<char> needed{place.drive};
  if (alone) needed.push_back(place.program[0]);
  plan.drives = DosBoxDrives(named, needed);
  plan.loaderDrive = LoaderDrive(plan.drives);
  if (plan.loaderDrive == 0) {
    reason = "no drive letter is left for the loader";
    return false;
  }
  // The lengths are cut to 16 bits here; FillLoadRequest is what refuses a directory or program
  // name too long for the request.
  if (!FillLoadRequest(plan.request, place.drive, place.directory.data(),
                       std::uint16_t(place.directory.size()), exec.program.data(),
                       std::uint16_t(exec.program.size()),
                       reinterpret_cast<const std::uint8_t*>(exec.tail.data()),
                       std::uint16_t(exec.tail.size()))) {
    reason = "the directory or the program's name is longer than 127 bytes";
    return false;
  }
  return true;
}

}  // namespace desk
