// What the host's file system says about a path, and a folder's removal.
#include "desk/core/host_files.h"

#include <ftw.h>
#include <sys/stat.h>

#include <cstdio>

namespace desk {

bool IsDirectory(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Through nftw, not std::filesystem: the C++ library's file system code brings its streams and
// their locale code into the program, which makes every start map more of it.
void RemoveFolder(const std::string& folder) {
  auto remove = [](const char* path, const struct stat*, int, FTW*) {
    std::remove(path);
    return 0;  // on to the next: what cannot be removed stays
  };
  nftw(folder.c_str(), remove, 16, FTW_DEPTH | FTW_PHYS);
}

}  // namespace desk
