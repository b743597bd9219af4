// DOS drives and names mapped to host folders and paths.
#ifndef SKIPJACK_DESK_DOS_DRIVE_MAP_H
#define SKIPJACK_DESK_DOS_DRIVE_MAP_H

#include <map>
#include <string>

namespace desk {

class DriveMap {
 public:
  // folders: drive letter (upper case) to host folder; drives not named map to `/`. The current
  // drive is C; its current directory is the host's working directory when that lies inside C's
  // folder, else C's root. Every other drive's current directory is its root.
  explicit DriveMap(const std::map<char, std::string>& folders);

  char currentDrive() const { return current_; }
  // The current directory of drive (upper case) without drive and leading backslash, with
  // backslashes between names, in the host's letter case: "" at the root, "home\user" below it.
  std::string currentDirectory(char drive) const;
  // The host folder of drive.
  std::string folder(char drive) const;

  // The host path of a DOS name: drive letter and colon optional, backslashes or forward slashes,
  // relative to the drive's current directory unless it starts with a slash; `.` and `..` are
  // followed but never above the drive's folder; a name that is not found is looked up without
  // regard to letter case, one component at a time.
  std::string hostPath(const std::string& dosName) const;

 private:
  std::map<char, std::string> folders_;
  char current_ = 'C';
  std::string currentDirectory_;  // of the current drive
};

}  // namespace desk

#endif
