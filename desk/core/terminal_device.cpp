// The desk's terminal: the standard streams when both are terminals, else the controlling one.
#include "desk/core/terminal_device.h"

#include <fcntl.h>
#include <unistd.h>

namespace desk {
namespace {

TerminalDevice Open() {
  TerminalDevice device;
  if (isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1) {
    return {STDIN_FILENO, STDOUT_FILENO, stdin, stdout, true};
  }
  // Close on exec: a foreground program gets the terminal as its standard streams instead.
  int descriptor = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (descriptor < 0) return device;
  device.input = device.output = descriptor;
  device.inputFile = fdopen(descriptor, "r");
  device.outputFile = fdopen(descriptor, "w");
  return device;
}

}  // namespace

const TerminalDevice& DeskTerminal() {
  static const TerminalDevice device = Open();
  return device;
}

}  // namespace desk
