// A scratch folder for desk tests, removed with everything in it when the test ends.
#ifndef SKIPJACK_TESTS_UNIT_DESK_TEMP_FOLDER_H
#define SKIPJACK_TESTS_UNIT_DESK_TEMP_FOLDER_H

#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "desk_test_XXXXXX").string();
    // Canonical, so that it compares with the paths the desk resolves.
    if (mkdtemp(pattern.data())) path_ = std::filesystem::canonical(pattern).string();
  }
  ~TempFolder() { std::filesystem::remove_all(path_); }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  // The host path of name inside the folder.
  std::string at(const std::string& name) const { return path_ + "/" + name; }

  void makeFolder(const std::string& name) const { std::filesystem::create_directories(at(name)); }
  void writeFile(const std::string& name, const std::string& bytes) const {
    std::ofstream(at(name), std::ios::binary) << bytes;
  }
  std::string readFile(const std::string& name) const {
    std::ifstream in(at(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

 private:
  std::string path_;
};

// Makes folder the working directory until the end of the scope.
class WorkingDirectoryScope {
 public:
  explicit WorkingDirectoryScope(const std::string& folder) {
    char buffer[PATH_MAX];
    saved_ = getcwd(buffer, sizeof buffer) ? buffer : "/";
    if (chdir(folder.c_str()) != 0) throw std::runtime_error("cannot enter " + folder);
  }
  ~WorkingDirectoryScope() {
    if (chdir(saved_.c_str()) != 0) std::abort();
  }
  WorkingDirectoryScope(const WorkingDirectoryScope&) = delete;
  WorkingDirectoryScope& operator=(const WorkingDirectoryScope&) = delete;

 private:
  std::string saved_;
};

#endif
