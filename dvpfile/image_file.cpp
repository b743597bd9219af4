// Reading and writing program information files, every failure a message.
#include "dvpfile/image_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace dvpfile {

bool ReadImageFile(const std::string& path, Image& image, std::string& error) {
  // The image is cleared first and again on every failure, so a false return never leaves partial
  // bytes.
  image.clear();
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) {
    error = "cannot read " + path + ": " + std::strerror(errno);
    return false;
  }
  // One byte past the largest size tells a file that is too large.
  std::uint8_t block[4096];
  std::size_t count = 0;
  while (image.size() <= kLargestFile && (count = std::fread(block, 1, sizeof block, file)) > 0) {
    image.insert(image.end(), block, block + count);
  }
  // errno is captured before fclose, which could change it.
  int readError = std::ferror(file) ? errno : 0;
  std::fclose(file);
  if (readError != 0) {
    error = "cannot read " + path + ": " + std::strerror(readError);
  } else if (image.size() > kLargestFile) {
    error = "cannot read " + path + ": larger than " + std::to_string(kLargestFile) +
            " bytes, too large for a program information file";
  } else {
    return true;
  }
  image.clear();
  return false;
}

bool WriteImageFile(const std::string& path, const Image& image, std::string& error) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  bool ok = file != nullptr && std::fwrite(image.data(), 1, image.size(), file) == image.size();
  // errno is read before fclose. A failed close replaces it only when the write had succeeded, so
  // the first failure's reason is the one reported; when fopen fails, it is fopen's errno.
  int writeError = errno;
  if (file != nullptr && std::fclose(file) != 0 && ok) {
    ok = false;
    writeError = errno;
  }
  if (!ok) error = "cannot write " + path + ": " + std::strerror(writeError);
  return ok;
}

}  // namespace dvpfile
