// The terminal the desk draws on and reads keys from: the standard streams, or /dev/tty.
#ifndef SKIPJACK_DESK_CORE_TERMINAL_DEVICE_H
#define SKIPJACK_DESK_CORE_TERMINAL_DEVICE_H

#include <cstdio>

namespace desk {

// Descriptors and streams of the desk's terminal; -1 and null when there is none.
struct TerminalDevice {
  int input = -1;   // keys are read here
  int output = -1;  // the screen is drawn here
  std::FILE* inputFile = nullptr;
  std::FILE* outputFile = nullptr;
  bool standard = false;  // standard input and output themselves
};

// Standard input and output when both are terminals; else, as full-screen programs do with
// redirected streams, the controlling terminal (/dev/tty), opened at the first call and kept.
const TerminalDevice& DeskTerminal();

}  // namespace desk

#endif
