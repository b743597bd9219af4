// Where an application runs and where its program is found.
#include "desk/launch/program_path.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdlib>

namespace desk {
namespace {

// A path counts only when stat succeeds, it names a regular file (so a directory with its execute
// bit set does not count), and access grants execution.
bool IsExecutableFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && access(path.c_str(), X_OK) == 0;
}

// An executable of that name in a folder of the host's PATH (an empty entry is the host's
// working directory, as for the shell), or "".
std::string SearchPath(const std::string& name) {
  // An unset PATH is taken as "", which the loop still visits once as the working directory.
  const char* variable = std::getenv("PATH");
  std::string path = variable ? variable : "";
  std::size_t start = 0;
  // The test uses <= so that a trailing colon yields one last empty entry. For PATH
  // "/bin::/usr/bin" the folders are "/bin", "." and "/usr/bin". When no colon is left, find gives
  // npos, min turns it into the size, and start then passes the size and ends the loop.
  while (start <= path.size()) {
    std::size_t end = std::min(path.find(':', start), path.size());
    std::string folder = end > start ? path.substr(start, end - start) : ".";
    std::string candidate = folder + "/" + name;
    // AbsolutePath makes a hit found through "." absolute as well.
    if (IsExecutableFile(candidate)) return AbsolutePath(candidate);
    start = end + 1;
  }
  return "";
}

// Only the colon is checked here; callers that need a real drive also test the first character
// with IsLetter.
bool HasDrive(const std::string& name) {
  return name.size() >= 2 && name[1] == ':';
}

bool StartsAtRoot(const std::string& name) {
  return !name.empty() && (name[0] == '\\' || name[0] == '/');
}

char Upper(char c) {
  return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

bool IsLetter(char c) {
  return Upper(c) >= 'A' && Upper(c) <= 'Z';
}

// name inside the DOS folder: a backslash between them unless the folder ends in one or is a
// drive alone.
std::string Inside(const std::string& folder, const std::string& name) {
  // An empty folder counts as a drive alone, so the name comes back unchanged; a trailing forward
  // slash is also taken as a separator.
  char last = folder.empty() ? ':' : folder.back();
  return last == ':' || last == '\\' || last == '/' ? folder + name : folder + "\\" + name;
}

}  // namespace

char ApplicationDrive(const DriveMap& drives, const dvpfile::ProgramInfo& info) {
  // The letter is returned in the case the image gives it. For "c:\slbbs" this returns 'c', not
  // 'C'.
  if (HasDrive(info.directory) && IsLetter(info.directory[0])) return info.directory[0];
  return IsLetter(char(info.drive)) ? char(info.drive) : drives.currentDrive();
}

std::string DirectoryOf(const dvpfile::ProgramInfo& info) {
  const std::string& directory = info.directory;
  // "C:\SLBBS" gives "\SLBBS"; a directory without a drive, or an empty one, is returned as is.
  return HasDrive(directory) && IsLetter(directory[0]) ? directory.substr(2) : directory;
}

std::string ApplicationDirectory(const DriveMap& drives, const dvpfile::ProgramInfo& info) {
  // Drive 'C' with an empty directory gives "C:", which Inside then joins without a backslash.
  return std::string(1, ApplicationDrive(drives, info)) + ":" + DirectoryOf(info);
}

bool NamedByPath(const std::string& program) {
  return HasDrive(program) || program.find_first_of("/\\") != std::string::npos;
}

std::string ProgramPath(const DriveMap& drives, const dvpfile::ProgramInfo& info) {
  const std::string& name = info.program;
  if (name.empty()) return "";
  if (NamedByPath(name)) {
    // A path name goes to the drive map as given and is not joined to the application directory,
    // so "SUB\X" is not looked for under it.
    std::string path = drives.hostPath(name);
    return IsExecutableFile(path) ? AbsolutePath(path) : "";
  }
  std::string local = drives.hostPath(Inside(ApplicationDirectory(drives, info), name));
  // A bare name that is missing from the application directory, or is not executable there, is
  // looked for on PATH.
  return IsExecutableFile(local) ? AbsolutePath(local) : SearchPath(name);
}

std::string DosProgramName(const DriveMap& drives, const dvpfile::ProgramInfo& info) {
  // folder always starts with a letter and a colon, so substr(0, 2) below is its drive.
  std::string folder = ApplicationDirectory(drives, info);
  const std::string& name = info.program;
  if (!HasDrive(name)) {
    // With folder "C:\APP": "X.EXE" gives "C:\APP\X.EXE", and "\X.EXE" gives "C:\X.EXE".
    return StartsAtRoot(name) ? folder.substr(0, 2) + name : Inside(folder, name);
  }
  std::string rest = name.substr(2);
  if (StartsAtRoot(rest)) return name;
  // The drives are compared ignoring case. With folder "C:\APP", "c:X.EXE" gives "C:\APP\X.EXE",
  // but "D:X.EXE" gives "D:\X.EXE".
  if (Upper(name[0]) == Upper(folder[0])) return Inside(folder, rest);
  return name.substr(0, 2) + "\\" + rest;
}

std::string AbsolutePath(const std::string& path) {
  // If getcwd fails, the relative path is returned as it came.
  if (path.empty() || path[0] == '/') return path;
  char buffer[PATH_MAX];
  return getcwd(buffer, sizeof buffer) ? std::string(buffer) + "/" + path : path;
}

}  // namespace desk
