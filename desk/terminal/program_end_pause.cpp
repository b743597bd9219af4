// After a program that ran in the foreground, as a window that stays open when its program
// ends: quick programs such as ls or df would otherwise vanish before they could be read.
#include "desk/terminal/program_end_pause.h"

#include <poll.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <cstdio>

#include "desk/core/terminal_device.h"
#include "desk/screen/outside_text.h"
#include "desk/terminal/signals.h"

namespace desk {

std::string ProgramEndLine(const std::string& title, int status) {
  std::string name = TerminalText(title);
  if (name.empty()) name = "The program";
  std::string how;
  if (status >= 0 && WIFEXITED(status)) {
    how = "ended with exit status " + std::to_string(WEXITSTATUS(status));
  } else if (status >= 0 && WIFSIGNALED(status)) {
    how = "was ended by signal " + std::to_string(WTERMSIG(status));
  } else {
    how = "ended";
  }
  return "[" + name + " " + how + ": press any key to return to the menu]";
}

namespace {

// Waits until the terminal has a byte (and takes it) or a signal that ends the desk came.
void WaitForKeyOrTermination(int input) {
  for (;;) {
    if (PendingTermination() != 0) return;
    pollfd fds[2] = {{input, POLLIN, 0}, {SignalWakeDescriptor(), POLLIN, 0}};
    int count = fds[1].fd >= 0 ? 2 : 1;
    if (poll(fds, count, -1) < 0) continue;
    if (count == 2 && (fds[1].revents & POLLIN)) DrainSignalWakes();
    if (fds[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      char key;
      // A key, or the end of the input: either way nobody is left to wait for.
      (void)read(input, &key, 1);
      return;
    }
  }
}

}  // namespace

void PauseAfterProgram(const std::string& title, int status) {
  std::string line = "\r\n" + ProgramEndLine(title, status);
  const TerminalDevice& device = DeskTerminal();
  std::fwrite(line.data(), 1, line.size(), device.outputFile);
  std::fflush(device.outputFile);
  int input = device.input;
  termios saved;
  bool terminal = tcgetattr(input, &saved) == 0;
  if (terminal) {
    termios single = saved;
    single.c_lflag &= ~(ICANON | ECHO);
    single.c_cc[VMIN] = 1;
    single.c_cc[VTIME] = 0;
    tcsetattr(input, TCSANOW, &single);
  }
  WaitForKeyOrTermination(input);
  if (terminal) tcsetattr(input, TCSANOW, &saved);
}

}  // namespace desk
