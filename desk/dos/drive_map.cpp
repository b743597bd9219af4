// DOS drives mapped to host folders, and DOS names turned into host paths.
#include "desk/dos/drive_map.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdlib>
#include <vector>

namespace desk {
namespace {

// ASCII only, whatever the locale: DOS names compare their letters a to z.
char Upper(char c) {
  return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

std::string UpperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), Upper);
  return text;
}

// The folder with symbolic links and `..` resolved, so that it compares with getcwd's answer.
std::string Canonical(const std::string& folder) {
  char resolved[PATH_MAX];
  if (realpath(folder.c_str(), resolved)) return resolved;
  std::string path = folder;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  return path;
}

std::string WorkingDirectory() {
  char buffer[PATH_MAX];
  return getcwd(buffer, sizeof buffer) ? buffer : "";
}

// The DOS directory of host path inside folder: "" when it is the folder or lies outside it.
std::string DirectoryWithin(const std::string& path, const std::string& folder) {
  std::string rest;
  if (folder == "/" && path.size() > 1 && path[0] == '/') {
    rest = path.substr(1);
  } else if (path.size() > folder.size() && path.compare(0, folder.size(), folder) == 0 &&
             path[folder.size()] == '/') {
    rest = path.substr(folder.size() + 1);
  }
  // The host's letter case stays: names are found again without regard to it.
  std::replace(rest.begin(), rest.end(), '/', '\\');
  return rest;
}

std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(separator, start);
    if (end == std::string::npos) end = text.size();
    if (end > start) parts.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

std::string Join(const std::string& folder, const std::string& name) {
  return folder.back() == '/' ? folder + name : folder + "/" + name;
}

bool EqualIgnoringCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() && UpperCase(a) == UpperCase(b);
}

// The entry of folder that is name without regard to letter case; of several, the first in
// byte order, so that the answer does not depend on the order of the directory.
std::string FindIgnoringCase(const std::string& folder, const std::string& name) {
  std::string found;
  DIR* dir = opendir(folder.c_str());
  if (!dir) return found;
  while (dirent* entry = readdir(dir)) {
    std::string candidate = entry->d_name;
    if (EqualIgnoringCase(candidate, name) && (found.empty() || candidate < found)) {
      found = candidate;
    }
  }
  closedir(dir);
  return found;
}

// The host path of the names below folder: each name as it is when it exists, else the entry
// that matches it without regard to case, else as it is.
std::string Resolve(const std::string& folder, const std::vector<std::string>& names) {
  std::string path = folder;
  struct stat info;
  for (const std::string& name : names) {
    std::string exact = Join(path, name);
    if (lstat(exact.c_str(), &info) == 0) {
      path = exact;
      continue;
    }
    std::string match = FindIgnoringCase(path, name);
    path = Join(path, match.empty() ? name : match);
  }
  return path;
}

}  // namespace

DriveMap::DriveMap(const std::map<char, std::string>& folders) {
  for (const auto& [letter, folder] : folders) folders_[Upper(letter)] = Canonical(folder);
  currentDirectory_ = DirectoryWithin(WorkingDirectory(), folder(current_));
}

std::string DriveMap::currentDirectory(char drive) const {
  return Upper(drive) == current_ ? currentDirectory_ : "";
}

std::string DriveMap::folder(char drive) const {
  auto it = folders_.find(Upper(drive));
  return it == folders_.end() ? "/" : it->second;
}

std::string DriveMap::hostPath(const std::string& dosName) const {
  char drive = current_;
  std::string rest = dosName;
  if (rest.size() >= 2 && rest[1] == ':' && std::isalpha(static_cast<unsigned char>(rest[0]))) {
    drive = Upper(rest[0]);
    rest = rest.substr(2);
  }
  std::replace(rest.begin(), rest.end(), '\\', '/');
  std::vector<std::string> names;
  if (rest.empty() || rest[0] != '/') names = Split(currentDirectory(drive), '\\');
  for (const std::string& name : Split(rest, '/')) {
    if (name == ".") continue;
    if (name != "..") {
      names.push_back(name);
    } else if (!names.empty()) {
      names.pop_back();  // never above the drive's folder
    }
  }
  return Resolve(folder(drive), names);
}

}  // namespace desk
