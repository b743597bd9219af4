// After a program that ran in the foreground: its last output stays on the terminal until a key.
#ifndef SKIPJACK_DESK_TERMINAL_PROGRAM_END_PAUSE_H
#define SKIPJACK_DESK_TERMINAL_PROGRAM_END_PAUSE_H

#include <string>

namespace desk {

// The line that tells how the program ended: its exit status, or the signal that ended it
// (status as waitpid gives it; below 0 when it could not be waited for). The title, from the
// program information file, is shown as TerminalText (outside_text.h).
std::string ProgramEndLine(const std::string& title, int status);

// Writes the end line to the terminal and waits for one key on the terminal, or for a signal
// that ends the desk. The terminal's modes are as they were afterwards.
void PauseAfterProgram(const std::string& title, int status);

}  // namespace desk

#endif
