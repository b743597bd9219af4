// What the host's file system says about a path, and a folder's removal, for the DOS services
// and the launchers.
#ifndef SKIPJACK_DESK_CORE_HOST_FILES_H
#define SKIPJACK_DESK_CORE_HOST_FILES_H

#include <string>

namespace desk {

// True when path names a directory (a symbolic link to one counts).
bool IsDirectory(const std::string& path);

// Removes the folder and everything in it; symbolic links are removed, never followed. What
// cannot be removed is left.
void RemoveFolder(const std::string& folder);

}  // namespace desk

#endif
