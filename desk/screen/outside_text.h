// Text from a menu or program information file made safe for where the desk hands it outside the
// program: a terminal, and tmux's command line and formats.
#ifndef SKIPJACK_DESK_SCREEN_OUTSIDE_TEXT_H
#define SKIPJACK_DESK_SCREEN_OUTSIDE_TEXT_H

#include <string>

namespace desk {

// The bytes as a terminal shows them: code page 437 as UTF-8 through the desk's own table
// (codepage.h), the control codes 01h to 1Fh and 7Fh as the pictures the code page draws for
// them, so no byte below 20h and no control character ever reaches the terminal. A zero ends the
// text, as it ends the title of an older file.
std::string TerminalText(const std::string& bytes);

// A word of a tmux command line that tmux hands to its command as it is: a semicolon at its end,
// which would end the command there, gets a backslash before it.
std::string TmuxCommandWord(const std::string& word);

// The word of a tmux command line that names a window TerminalText(title): tmux expands a window
// name as a format, so every # is doubled (## is a # there), then made a TmuxCommandWord.
std::string TmuxWindowName(const std::string& title);

}  // namespace desk

#endif
