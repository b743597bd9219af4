// One timed run of a menu program on a fresh pseudo-terminal: spawn, menu drawn, keys, end.
#include "pty_session.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

namespace bench {
namespace {

double NowUs() {
  timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  return now.tv_sec * 1e6 + now.tv_nsec / 1e3;
}

// The spawned program as the parent sees it: the terminal's master side and the process.
struct Child {
  int master = -1;
  int pid = -1;
  int pidfd = -1;
  bool output_open = true;
  bool exited = false;
  double exited_us = 0;
  std::string window;  // the output not yet ruled out as the start of the marker
  bool marker_seen = false;
  double marker_us = 0;
  std::ofstream dump;
};

[[noreturn]] void ExecOnTerminal(int slave, const std::vector<std::string>& command) {
  setsid();
  ioctl(slave, TIOCSCTTY, 0);
  for (int fd = 0; fd < 3; ++fd) dup2(slave, fd);
  if (slave > 2) close(slave);
  setenv("TERM", "xterm", 1);
  std::vector<char*> argv;
  for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  std::fprintf(stderr, "cannot start %s: %s\n", argv[0], std::strerror(errno));
  _exit(127);
}

bool Spawn(const RunPlan& plan, Child& child, std::string& failure) {
  winsize size{};
  size.ws_row = static_cast<unsigned short>(plan.rows);
  size.ws_col = static_cast<unsigned short>(plan.columns);
  int slave;
  if (openpty(&child.master, &slave, nullptr, nullptr, &size) != 0) {
    failure = std::string("openpty: ") + std::strerror(errno);
    return false;
  }
  fcntl(child.master, F_SETFD, FD_CLOEXEC);
  child.pid = fork();
  if (child.pid == 0) ExecOnTerminal(slave, plan.command);
  close(slave);
  if (child.pid < 0) {
    failure = std::string("fork: ") + std::strerror(errno);
    return false;
  }
  child.pidfd = static_cast<int>(syscall(SYS_pidfd_open, child.pid, 0));
  if (child.pidfd < 0) failure = std::string("pidfd_open: ") + std::strerror(errno);
  return child.pidfd >= 0;
}

// Takes a chunk of output: into the dump, and through the marker search.
void TakeOutput(Child& child, const char* bytes, std::size_t count, const std::string& marker,
                double now) {
  if (child.dump.is_open()) child.dump.write(bytes, static_cast<std::streamsize>(count));
  if (child.marker_seen) return;
  child.window.append(bytes, count);
  if (child.window.find(marker) != std::string::npos) {
    child.marker_seen = true;
    child.marker_us = now;
    child.window.clear();
  } else if (child.window.size() >= marker.size()) {
    child.window.erase(0, child.window.size() - (marker.size() - 1));
  }
}

// Waits for output or the end of the process until the deadline; false once it has passed.
bool Pump(Child& child, const std::string& marker, double deadline_us) {
  double left_us = deadline_us - NowUs();
  if (left_us <= 0) return false;
  pollfd fds[2] = {{child.output_open ? child.master : -1, POLLIN, 0},
                   {child.exited ? -1 : child.pidfd, POLLIN, 0}};
  if (poll(fds, 2, static_cast<int>(left_us / 1000) + 1) < 0) return errno == EINTR;
  double now = NowUs();
  if (fds[0].revents) {
    char buffer[65536];
    ssize_t count = read(child.master, buffer, sizeof buffer);
    if (count > 0) TakeOutput(child, buffer, static_cast<std::size_t>(count), marker, now);
    if (count <= 0) child.output_open = false;  // EIO: every holder of the terminal is gone
  }
  if (fds[1].revents && !child.exited) {
    child.exited = true;
    child.exited_us = now;
  }
  return true;
}

// Keeps reading the output until the time has passed or the process has ended.
void PumpFor(Child& child, const std::string& marker, double until_us) {
  while (!child.exited && Pump(child, marker, until_us)) {
  }
}

// Types the keys, each written whole, with the plan's gap between them.
void SendKeys(const RunPlan& plan, Child& child) {
  for (std::size_t i = 0; i < plan.keys.size(); ++i) {
    if (i > 0 && plan.key_gap_ms > 0) PumpFor(child, plan.marker, NowUs() + plan.key_gap_ms * 1e3);
    const std::string& key = plan.keys[i];
    if (write(child.master, key.data(), key.size()) < 0) return;
  }
}

// The exit code, or 128 plus the number of the signal that ended the process.
int ExitStatus(int status) {
  if (WIFEXITED(status)) return WEXITSTATUS(status);
  return WIFSIGNALED(status) ? 128 + WTERMSIG(status) : -1;
}

// Ends the run: the process killed when it is still there, reaped, its last output read (for
// the dump), the terminal closed.
void Finish(const RunPlan& plan, Child& child, RunResult& result) {
  if (!child.exited) kill(-child.pid, SIGKILL);
  int status = 0;
  waitpid(child.pid, &status, 0);
  result.exit_status = ExitStatus(status);
  child.exited = true;
  double until_us = NowUs() + 50e3;
  while (child.output_open && Pump(child, plan.marker, until_us)) {
  }
  close(child.master);
  if (child.pidfd >= 0) close(child.pidfd);
}

// Waits for the marker, lets the menu settle, reads the peak memory and sends the keys.
void DriveMenu(const RunPlan& plan, Child& child, double start_us, RunResult& result) {
  double deadline = start_us + plan.timeout_ms * 1e3;
  while (!child.marker_seen && !child.exited && Pump(child, plan.marker, deadline)) {
  }
  if (!child.marker_seen) {
    result.failure = child.exited ? "ended before the marker" : "no marker in time";
    return;
  }
  result.drawn = true;
  result.drawn_us = child.marker_us - start_us;
  PumpFor(child, plan.marker, child.marker_us + plan.settle_ms * 1e3);
  if (child.exited) {
    result.failure = "ended before the keys";
    return;
  }
  result.peak_kb = PeakResidentKb(child.pid);
  double keys_us = NowUs();
  SendKeys(plan, child);
  PumpFor(child, plan.marker, keys_us + plan.timeout_ms * 1e3);
  result.ended = child.exited;
  result.ended_us = child.exited_us - keys_us;
  if (!child.exited) result.failure = "did not end after the keys";
}

}  // namespace

RunResult RunOnce(const RunPlan& plan) {
  RunResult result;
  Child child;
  if (!plan.dump_path.empty()) child.dump.open(plan.dump_path, std::ios::binary);
  double start_us = NowUs();
  if (Spawn(plan, child, result.failure)) DriveMenu(plan, child, start_us, result);
  if (child.pid > 0)
    Finish(plan, child, result);
  else if (child.master >= 0)
    close(child.master);
  return result;
}

long PeakResidentKb(int pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

std::string DecodeKey(const std::string& text) {
  std::string bytes;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\\' || i + 1 == text.size()) {
      bytes += text[i];
      continue;
    }
    char c = text[++i];
    if (c == 'x' && i + 2 < text.size()) {
      bytes += static_cast<char>(std::strtol(text.substr(i + 1, 2).c_str(), nullptr, 16));
      i += 2;
    } else {
      bytes += c == 'r' ? '\r' : c == 'n' ? '\n' : c == 't' ? '\t' : c == 'e' ? '\x1b' : c;
    }
  }
  return bytes;
}

}  // namespace bench
