// What the host's file system says about a path.
#include "desk/core/host_files.h"

#include <sys/stat.h>

namespace desk {

bool IsDirectory(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace desk
