// Starting DOS programs in DOSBox: a private folder with the configuration, the loader, its
// request and a link for each drive, and DOSBox started from the host's PATH without a shell.
#include "desk/launch/dosbox_launcher.h"

#include <fcntl.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "desk/core/host_files.h"
#include "desk/launch/dos_loader_image.h"
#include "desk/launch/dosbox_setup.h"

extern char** environ;

namespace desk {
namespace {

bool IsRegularFile(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// The folder the private folders go in: TMPDIR when it is an absolute plain path (the autoexec
// names the folder as it is), else /tmp.
std::string TemporaryFolder() {
  const char* variable = std::getenv("TMPDIR");
  std::string folder = variable ? variable : "";
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return !folder.empty() && folder[0] == '/' && IsPlainPath(folder) ? folder : "/tmp";
}

std::string ErrorText(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

bool MakeFolder(std::string& folder, std::string& reason) {
  std::string pattern = TemporaryFolder() + "/skipjack-dosbox-XXXXXX";
  if (!mkdtemp(pattern.data())) {
    reason = ErrorText("cannot make a folder in " + TemporaryFolder());
    return false;
  }
  folder = pattern;
  return true;
}

bool WriteNewFile(const std::string& path, const void* bytes, std::size_t count,
                  std::string& reason) {
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  const char* next = static_cast<const char*>(bytes);
  while (fd >= 0 && count > 0) {
    ssize_t written = write(fd, next, count);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) break;
    next += written;
    count -= std::size_t(written);
  }
  bool complete = fd >= 0 && count == 0;
  if (!complete) reason = ErrorText("cannot write " + path);
  if (fd >= 0 && close(fd) != 0 && complete) {
    reason = ErrorText("cannot write " + path);
    complete = false;
  }
  return complete;
}

// The private folder's contents: a link for each drive to its host folder, the loader and its
// request in the loader's folder, and the configuration.
bool FillFolder(const std::string& folder, const DosBoxPlan& plan, const DriveMap& drives,
                bool closeOnExit, std::string& reason) {
  for (char letter : plan.drives) {
    std::string link = folder + "/" + DriveFolderName(letter);
    if (symlink(drives.folder(letter).c_str(), link.c_str()) != 0) {
      reason = ErrorText("cannot make " + link);
      return false;
    }
  }
  std::string loader = folder + "/" + kLoaderFolder;
  if (mkdir(loader.c_str(), 0700) != 0) {
    reason = ErrorText("cannot make " + loader);
    return false;
  }
  std::uint8_t request[LoadRequestMaxSize];
  std::uint16_t size = EncodeLoadRequest(plan.request, request);
  std::string config = DosBoxConfig(folder, plan.drives, plan.loaderDrive, closeOnExit);
  return WriteNewFile(loader + "/" + kLoaderName, kDosLoader, kDosLoaderSize, reason) &&
         WriteNewFile(loader + "/" + kRequestName, request, size, reason) &&
         WriteNewFile(folder + "/" + kConfigName, config.data(), config.size(), reason);
}

// `dosbox -conf FOLDER/dosbox.conf` in folder, in a process group of its own (so that the
// terminal's Ctrl-C is not its), standard input the null device and its messages in
// FOLDER/dosbox.log; -1 with errno's reason on failure.
pid_t SpawnDosBox(const std::string& folder, std::string& reason) {
  std::string config = folder + "/" + kConfigName;
  std::string log = folder + "/dosbox.log";
  char* argv[] = {const_cast<char*>("dosbox"), const_cast<char*>("-conf"), config.data(), nullptr};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
  posix_spawnattr_setpgroup(&attributes, 0);
  pid_t pid;
  int error = posix_spawnp(&pid, argv[0], &actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  if (error == 0) return pid;
  reason = std::string("cannot start dosbox: ") + std::strerror(error);
  return -1;
}

}  // namespace

bool HasDisplay() {
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

DosBoxLauncher::DosBoxLauncher(const std::map<char, std::string>& named, const DriveMap& drives,
                               Trace& trace)
    : named_(named), drives_(drives), trace_(trace) {}

bool DosBoxLauncher::start(const ProgramInfo& info) {
  removeEnded();
  if (!HasDisplay()) return fail("no display (DISPLAY, WAYLAND_DISPLAY or SDL_VIDEODRIVER)");
  if (kDosLoaderSize == 0) return fail("this build carries no DOS loader (SKIPJACK_REAL_MODE=OFF)");
  DosBoxPlan plan;
  std::string reason;
  if (!PlanDosBoxStart(info, named_, drives_, plan, reason)) return fail(reason);
  const DosPlace& place = plan.place;
  if (!IsDirectory(drives_.hostPath(std::string(1, place.drive) + ":" + place.directory)) ||
      (plan.kind != StartKind::kCommandLine && !IsRegularFile(drives_.hostPath(place.program)))) {
    return false;
  }
  std::string folder;
  if (!MakeFolder(folder, reason)) return fail(reason);
  pid_t pid = -1;
  if (FillFolder(folder, plan, drives_, info.closeOnExit, reason))
    pid = SpawnDosBox(folder, reason);
  if (pid < 0) {
    RemoveFolder(folder);
    return fail(reason);
  }
  started_.push_back({pid, folder});
  return true;
}

void DosBoxLauncher::waitForAll() {
  for (const Started& started : started_) {
    int status;
    while (waitpid(started.pid, &status, 0) < 0 && errno == EINTR) {
    }
    RemoveFolder(started.folder);
  }
  started_.clear();
}

bool DosBoxLauncher::fail(const std::string& reason) {
  trace_.line("dosbox: " + reason);
  return false;
}

void DosBoxLauncher::removeEnded() {
  for (auto it = started_.begin(); it != started_.end();) {
    int status;
    if (waitpid(it->pid, &status, WNOHANG) == it->pid) {
      RemoveFolder(it->folder);
      it = started_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace desk
