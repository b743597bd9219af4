// What the host's file system says about a path, for the DOS services and the launchers.
#ifndef SKIPJACK_DESK_CORE_HOST_FILES_H
#define SKIPJACK_DESK_CORE_HOST_FILES_H

#include <string>

namespace desk {

// True when path names a directory (a symbolic link to one counts).
bool IsDirectory(const std::string& path);

}  // namespace desk

#endif
