// Opening the desk's own output files for writing.
#include "desk/core/output_file.h"

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace desk {

std::FILE* OpenOutputFile(const std::string& path, const std::string& what) {
  // "e": the descriptor is not inherited by the applications the desk starts.
  std::FILE* file = std::fopen(path.c_str(), "we");
  if (!file) {
    throw std::runtime_error("cannot write the " + what + " " + path + ": " + std::strerror(errno));
  }
  return file;
}

}  // namespace desk
