// DOS text files read by lines, with an end-of-file test.
#ifndef SKIPJACK_DOS_TEXT_FILE_H
#define SKIPJACK_DOS_TEXT_FILE_H

#include <stdint.h>

#include "util/short_string.h"

// The bytes one DOS read brings in.
const uint16_t TextReadSize = 128;

struct TextFile {
  uint16_t handle;
  uint16_t next;   // index of the next unread byte in buffer
  uint16_t count;  // bytes in buffer
  bool physicalEnd;
  // The bytes read, and a carriage return after them: the search for a line's end stops there
  // at the latest, without a test of the buffer's end for every character.
  uint8_t buffer[TextReadSize + 1];
};

// Opens name for reading. Returns 0 or the DOS error code.
uint16_t OpenText(TextFile& file, TextView name);

// Reads one line: characters up to a carriage return, a line feed, a Ctrl-Z or the end of the
// file, at most 255 of them; then skips the rest of the line and its line end (CR, LF or CR LF).
// A Ctrl-Z is never skipped. Read failures are I/O-error stops.
void ReadLine(TextFile& file, ShortString<255>& line);

// True when no character is left or the next one is a Ctrl-Z.
bool AtEnd(TextFile& file);

// Closes the file; a failure is an I/O-error stop.
void CloseText(TextFile& file);

#endif
