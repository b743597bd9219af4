// Opening the desk's own output files (trace, screen dumps) for writing.
#ifndef SKIPJACK_DESK_CORE_OUTPUT_FILE_H
#define SKIPJACK_DESK_CORE_OUTPUT_FILE_H

#include <cstdio>
#include <string>

namespace desk {

// Opens path for writing, its descriptor not inherited by the applications the desk starts; a
// file that cannot be written throws std::runtime_error "cannot write the WHAT PATH: REASON".
std::FILE* OpenOutputFile(const std::string& path, const std::string& what);

}  // namespace desk

#endif
