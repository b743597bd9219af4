// Interrupt 21h on the host: the DESQview version, files, standard output, directories and exit.
#include "desk/dos/dos_services.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <vector>

#include "desk/core/host_files.h"
#include "desk/guest/guest_words.h"
#include "formats/dos_api.h"
#include "formats/dv_api.h"

namespace desk {
namespace {

// Files get DOS handles 5 to 19, as under DOS with FILES=20; 0 to 4 are the standard devices.
constexpr std::uint16_t kFirstFileHandle = 5;
constexpr std::uint16_t kHandleLimit = 20;
// The longest DOS path name, its zero included.
constexpr std::size_t kNameLimit = 128;

void SetAl(Registers& regs, std::uint8_t value) {
  regs.AX = (regs.AX & 0xFF00) | value;
}

void Succeed(Registers& regs) {
  regs.Flags &= ~CarryFlag;
}

void Fail(Registers& regs, std::uint16_t code) {
  regs.Flags |= CarryFlag;
  regs.AX = code;
}

// A zero-ended name, one byte at a time so that nothing past its end is touched.
std::string ReadName(const Memory& memory, std::uint16_t segment, std::uint16_t offset) {
  std::string name;
  for (std::size_t i = 0; i < kNameLimit; ++i) {
    char c;
    memory.read(Far(segment, std::uint16_t(offset + i)), &c, 1);
    if (c == '\0') break;
    name += c;
  }
  return name;
}

// DOS's read-only attribute: a file that nobody may write. Tested apart from the open, which
// would let the superuser write it.
bool IsReadOnly(const std::string& path) {
  struct stat info;
  return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 0222) == 0;
}

// The DOS error of a failed host open: a missing file in an existing folder is "file not
// found", a missing folder "path not found".
std::uint16_t OpenError(int error, const std::string& path) {
  switch (error) {
    case ENOENT:
      return IsDirectory(path.substr(0, path.rfind('/') + 1)) ? dos_api::kFileNotFound
                                                              : dos_api::kPathNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
      return dos_api::kPathNotFound;
    case EMFILE:
    case ENFILE:
      return dos_api::kTooManyOpenFiles;
    default:
      return dos_api::kAccessDenied;
  }
}

bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += std::size_t(n);
  }
  return true;
}

// Standard output and error go through stdio, so that they keep their order with the host's.
bool WriteStdio(std::FILE* stream, const std::vector<std::uint8_t>& bytes) {
  bool ok = std::fwrite(bytes.data(), 1, bytes.size(), stream) == bytes.size();
  ok = std::fflush(stream) == 0 && ok;
  if (!ok) std::clearerr(stream);
  return ok;
}

}  // namespace

DosServices::DosServices(const Config& config, const DriveMap& drives, Trace& trace,
                         FaultInjector* faults)
    : config_(config), drives_(drives), trace_(trace), faults_(faults) {}

DosServices::~DosServices() {
  for (const auto& file : files_) ::close(file.second);
}

void DosServices::serve(Registers& regs, Memory& memory) {
  switch (High(regs.AX)) {
    case dos_api::kCurrentDrive:
      return currentDrive(regs);
    case dos_api::kSetDate:
      if (regs.AX == dv_api::kPresenceCall && regs.CX == dv_api::kPresenceCx &&
          regs.DX == dv_api::kPresenceDx)
        return version(regs);
      break;
    case dos_api::kOpen:
      return open(regs, memory);
    case dos_api::kClose:
      return close(regs);
    case dos_api::kRead:
      return read(regs, memory);
    case dos_api::kWrite:
      return write(regs, memory);
    case dos_api::kCurrentDirectory:
      return currentDirectory(regs, memory);
    case dos_api::kResizeMemory:
      if (injected(FaultCall::kShrink, regs)) return;
      return Succeed(regs);  // memory is the host's: any size is granted
    case dos_api::kExit:
      return exit(regs);
  }
  TraceUnknownCall(trace_, dos_api::kInterrupt, regs.AX);
}

// The DESQview presence check. Without DESQview this is DOS's set-date with a date it refuses.
void DosServices::version(Registers& regs) {
  if (config_.dvPresent) {
    regs.BX = config_.dvVersion;
    SetAl(regs, 0x00);
  } else {
    SetAl(regs, 0xFF);
  }
  trace_.line("version " + HexWord(regs.BX));
}

void DosServices::open(Registers& regs, Memory& memory) {
  std::string name = ReadName(memory, regs.DS, regs.DX);
  std::uint8_t mode = Low(regs.AX);
  std::uint16_t error = 0;
  std::uint16_t handle = 0;
  if (injected(FaultCall::kOpen, regs))
    error = regs.AX;
  else
    handle = openFile(name, mode, error);
  std::string line = "open " +
                     QuotedText(reinterpret_cast<const std::uint8_t*>(name.data()), name.size()) +
                     " mode=" + HexByte(mode);
  if (handle == 0) {
    Fail(regs, error);
    trace_.line(line + " -> error " + HexWord(error));
    return;
  }
  regs.AX = handle;
  Succeed(regs);
  trace_.line(line + " -> ok");
}

// Opens name for the access in the low bits of mode; the new DOS handle, or 0 and the error.
std::uint16_t DosServices::openFile(const std::string& name, std::uint8_t mode,
                                    std::uint16_t& error) {
  static const int kAccess[] = {O_RDONLY, O_WRONLY, O_RDWR};
  std::uint8_t access = mode & 0x07;
  std::uint16_t handle = kFirstFileHandle;
  while (files_.count(handle)) ++handle;
  error = access > dos_api::kOpenForBoth ? dos_api::kInvalidAccessMode
          : handle >= kHandleLimit       ? dos_api::kTooManyOpenFiles
                                         : 0;
  if (error != 0) return 0;
  std::string path = drives_.hostPath(name);
  if (access != 0 && IsReadOnly(path)) {
    error = dos_api::kAccessDenied;
    return 0;
  }
  int fd = ::open(path.c_str(), kAccess[access] | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    error = OpenError(errno, path);
    return 0;
  }
  struct stat info;
  if (fstat(fd, &info) != 0 || S_ISDIR(info.st_mode)) {
    ::close(fd);
    error = dos_api::kAccessDenied;  // DOS cannot open a directory as a file
    return 0;
  }
  files_[handle] = fd;
  return handle;
}

void DosServices::close(Registers& regs) {
  if (injected(FaultCall::kClose, regs)) return;
  auto file = files_.find(regs.BX);
  if (file == files_.end()) return Fail(regs, dos_api::kInvalidHandle);
  ::close(file->second);
  files_.erase(file);
  Succeed(regs);
}

void DosServices::read(Registers& regs, Memory& memory) {
  if (injected(FaultCall::kRead, regs)) return;
  auto file = files_.find(regs.BX);
  if (file == files_.end()) return Fail(regs, dos_api::kInvalidHandle);
  std::vector<std::uint8_t> buffer(regs.CX);
  std::size_t count = 0;
  while (count < buffer.size()) {
    ssize_t n = ::read(file->second, buffer.data() + count, buffer.size() - count);
    if (n < 0 && errno == EINTR) continue;
    // A file opened for writing only: DOS denies the read.
    if (n < 0) return Fail(regs, errno == EBADF ? dos_api::kAccessDenied : dos_api::kReadFault);
    if (n == 0) break;
    count += std::size_t(n);
  }
  memory.write(Far(regs.DS, regs.DX), buffer.data(), count);
  regs.AX = std::uint16_t(count);
  Succeed(regs);
}

void DosServices::write(Registers& regs, Memory& memory) {
  std::vector<std::uint8_t> bytes(regs.CX);
  memory.read(Far(regs.DS, regs.DX), bytes.data(), bytes.size());
  bool ok;
  if (regs.BX == dos_api::kStandardOutput) {
    bool failed = injected(FaultCall::kWrite, regs);  // its `fault` line comes first
    trace_.line("stdout " + QuotedText(bytes.data(), bytes.size()));
    if (failed) return;  // nothing reaches standard output
    ok = WriteStdio(stdout, bytes);
  } else {
    TraceInterrupt(trace_, dos_api::kInterrupt,
                   regs.AX);  // a write the trace shows by its registers
    auto file = files_.find(regs.BX);
    if (regs.BX != dos_api::kStandardError && file == files_.end())
      return Fail(regs, dos_api::kInvalidHandle);
    ok = regs.BX == dos_api::kStandardError ? WriteStdio(stderr, bytes)
                                            : WriteAll(file->second, bytes);
  }
  if (!ok) return Fail(regs, dos_api::kWriteFault);
  regs.AX = regs.CX;
  Succeed(regs);
}

void DosServices::currentDrive(Registers& regs) {
  SetAl(regs, std::uint8_t(drives_.currentDrive() - 'A'));
}

// DL: 0 the current drive, 1 A, 2 B and so on. DS:SI receives at most 64 bytes.
void DosServices::currentDirectory(Registers& regs, Memory& memory) {
  if (injected(FaultCall::kGetcwd, regs)) return;
  std::uint8_t number = Low(regs.DX);
  if (number > 26) return Fail(regs, dos_api::kInvalidDrive);
  char drive = number == 0 ? drives_.currentDrive() : char('A' + number - 1);
  std::string directory = drives_.currentDirectory(drive).substr(0, 63);
  memory.write(Far(regs.DS, regs.SI), directory.c_str(), directory.size() + 1);
  regs.AX = 0x0100;
  Succeed(regs);
}

// When DESK_FAULTS names this call, fails it with its code (the trace has its `fault` line) and
// returns true: the service then does nothing else.
bool DosServices::injected(FaultCall call, Registers& regs) {
  if (!faults_) return false;
  std::optional<std::uint16_t> code = faults_->fails(call);
  if (!code) return false;
  Fail(regs, *code);
  return true;
}

void DosServices::exit(Registers& regs) {
  finished_ = true;
  exitCode_ = Low(regs.AX);
  trace_.line("exit " + HexByte(Low(regs.AX)));
}

}  // namespace desk
