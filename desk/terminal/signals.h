// Signals while the desk holds the terminal. The handlers only note what came and wake the input
// wait through a pipe; the input loop acts on it in normal context.
#ifndef SKIPJACK_DESK_TERMINAL_SIGNALS_H
#define SKIPJACK_DESK_TERMINAL_SIGNALS_H

#include <sys/types.h>
#include <termios.h>

#include <string>

namespace desk {

// Catches SIGINT, SIGTERM, SIGHUP and SIGWINCH (which only wakes the input loop to draw again at
// the new size), and SIGABRT for the last-moment restore below. Later calls do nothing.
void CatchSignals();

// The read end of the pipe that every caught signal writes a byte to; -1 before CatchSignals.
int SignalWakeDescriptor();

// Empties the wake pipe.
void DrainSignalWakes();

// The first of SIGINT, SIGTERM and SIGHUP caught so far, or 0.
int PendingTermination();

// While a program runs in the foreground on the terminal (pid above 0), SIGINT from the keyboard
// is that program's alone, and SIGTERM and SIGHUP are passed on to it; the desk ends after it.
void SetForegroundChild(pid_t pid);

// What an abort writes to the terminal, and the terminal modes it sets, so that a process that
// aborts with the screen taken leaves the terminal usable. Cleared by ClearAbortRestore.
void SetAbortRestore(const std::string& bytes, const termios& modes);
void ClearAbortRestore();

}  // namespace desk

#endif
