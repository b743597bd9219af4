// Signal handlers that note and wake, and the restore an abort does on its way out.
#include "desk/terminal/signals.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "desk/core/terminal_device.h"

namespace desk {

namespace {

int wakePipe[2] = {-1, -1};
volatile sig_atomic_t termination = 0;
volatile sig_atomic_t foregroundChild = 0;

// Filled in normal context while no abort can read it half-written: the flag goes last.
char abortBytes[512];
std::size_t abortLength = 0;
termios abortModes;
int abortInput = -1, abortOutput = -1;  // the desk's terminal
volatile sig_atomic_t abortRestore = 0;

void Wake() {
  char byte = 0;
  ssize_t ignored = write(wakePipe[1], &byte, 1);  // a full pipe is awake already
  (void)ignored;
}

void OnSignal(int signal) {
  int savedErrno = errno;
  bool child = foregroundChild > 0;
  // SIGWINCH only wakes; SIGINT from the keyboard reached a foreground program by itself.
  if (signal != SIGWINCH && !(child && signal == SIGINT)) {
    if (child) kill(pid_t(foregroundChild), signal);
    if (termination == 0) termination = signal;
  }
  Wake();
  errno = savedErrno;
}

// Only async-signal-safe calls. The handler is reset as it runs, so the signal raised again at
// the end ends the process as an abort does, also when the SIGABRT came from elsewhere.
void OnAbort(int signal) {
  if (abortRestore) {
    ssize_t ignored = write(abortOutput, abortBytes, abortLength);
    (void)ignored;
    tcsetattr(abortInput, TCSANOW, &abortModes);
  }
  raise(signal);
}

void Install(int signal, void (*handler)(int), int flags) {
  struct sigaction action;
  std::memset(&action, 0, sizeof action);
  action.sa_handler = handler;
  action.sa_flags = flags;  // no SA_RESTART: a signal ends the input wait
  sigemptyset(&action.sa_mask);
  sigaction(signal, &action, nullptr);
}

}  // namespace

void CatchSignals() {
  if (wakePipe[0] >= 0 || pipe2(wakePipe, O_CLOEXEC | O_NONBLOCK) != 0) return;
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGWINCH}) Install(signal, OnSignal, 0);
  Install(SIGABRT, OnAbort, SA_RESETHAND);
}

int SignalWakeDescriptor() {
  return wakePipe[0];
}

void DrainSignalWakes() {
  char buffer[64];
  while (wakePipe[0] >= 0 && read(wakePipe[0], buffer, sizeof buffer) > 0) {
  }
}

int PendingTermination() {
  return termination;
}

void SetForegroundChild(pid_t pid) {
  foregroundChild = pid;
}

void SetAbortRestore(const std::string& bytes, const termios& modes) {
  abortRestore = 0;
  abortLength = std::min(bytes.size(), sizeof abortBytes);
  std::memcpy(abortBytes, bytes.data(), abortLength);
  abortModes = modes;
  abortInput = DeskTerminal().input;
  abortOutput = DeskTerminal().output;
  abortRestore = 1;
}

void ClearAbortRestore() {
  abortRestore = 0;
}

}  // namespace desk
