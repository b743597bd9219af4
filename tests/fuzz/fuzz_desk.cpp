// The desk as the fuzz targets' interrupt server, and the program's globals reset between runs.
#include "fuzz_desk.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

#include "driver/program_state.h"
#include "dvapi/gateway.h"
#include "dvapi/stream_buffer.h"
#include "machine/host/interrupt_handler.h"
#include "menu/display_attributes.h"
#include "menufile/description_errors.h"
#include "menufile/menu_model.h"

namespace fuzz {

namespace {

const std::string& WorkFolder();

// Memory where there is a file system in it: every run rewrites its files, and on a disk the
// rewrite of a file waits for the one before to reach the disk.
std::filesystem::path TempRoot() {
  std::error_code ignored;
  if (std::filesystem::is_directory("/dev/shm", ignored)) return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

// The folder goes when the process ends normally; a crash leaves it for a look.
void RemoveWorkFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(WorkFolder(), ignored);
}

// The process's own folder, with the drive folder inside it. Its name outlives every static
// object, since the folder is removed at exit.
const std::string& WorkFolder() {
  static const std::string* folder = [] {
    std::string pattern = (TempRoot() / "skipjack_fuzz_XXXXXX").string();
    if (!mkdtemp(pattern.data())) Fail("cannot make a work folder");
    std::filesystem::create_directory(pattern + "/drive");
    std::atexit(RemoveWorkFolder);
    return new std::string(pattern);
  }();
  return *folder;
}

}  // namespace

std::string DrivePath(const std::string& name) {
  return WorkFolder() + "/drive/" + name;
}

std::string HostPath(const std::string& name) {
  return WorkFolder() + "/" + name;
}

void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(data), std::streamsize(size));
  if (!file) Fail("cannot write " + path);
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

void ResetProgram() {
  std::memset(&MenuModel, 0, sizeof MenuModel);
  std::memset(&programState, 0, sizeof programState);
  std::memset(&DvRegisters, 0, sizeof DvRegisters);
  std::memset(&DvParams, 0, sizeof DvParams);
  std::memset(StreamBuffer, 0, sizeof StreamBuffer);
  DescriptionErrorWindow = 0;
  normalAttribute = 0;
  highlightAttribute = 0;
  InitStreamBuffer();
}

void Fail(const std::string& what) {
  std::fprintf(stderr, "fuzz: %s\n", what.c_str());
  std::abort();
}

FuzzDesk::FuzzDesk(const std::string& keysPath, std::vector<desk::Fault> faults) {
  for (char drive = 'A'; drive <= 'Z'; ++drive) config_.drives[drive] = DrivePath("");
  config_.keysPath = keysPath;
  config_.faults = std::move(faults);
  config_.launch = desk::LaunchMode::kNone;
  desk_ = std::make_unique<desk::Desk>(config_);
  InstallInterruptServer(desk_.get());
}

FuzzDesk::~FuzzDesk() {
  InstallInterruptServer(nullptr);
}

}  // namespace fuzz
