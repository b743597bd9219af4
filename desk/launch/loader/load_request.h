// The load request: what the desk asks the DOS loader to run inside DOSBox, as the bytes of the
// file the desk writes and the loader reads. Freestanding: the desk and the real-mode loader both
// compile it.
#ifndef SKIPJACK_DESK_LAUNCH_LOADER_LOAD_REQUEST_H
#define SKIPJACK_DESK_LAUNCH_LOADER_LOAD_REQUEST_H

#include <stddef.h>
#include <stdint.h>

// The file: the mark "SJL1", the letter of the drive to make current, then three texts, each a
// length byte and its bytes without a zero: the directory to make current (from its backslash),
// the DOS name of the program to start, and its command tail (without the tail's length byte and
// CR). Nothing follows.
const uint8_t LoadRequestMark[4] = {'S', 'J', 'L', '1'};

// The most bytes a directory or a program name may have.
const uint8_t LoadRequestNameRoom = 127;

// DOS keeps a command tail in 128 bytes: its length byte, at most 126 bytes, and a CR.
const uint8_t CommandTailRoom = 126;

// The longest file: the mark, the drive, three length bytes and three full texts.
const uint16_t LoadRequestMaxSize = 4 + 1 + 3 + 2 * LoadRequestNameRoom + CommandTailRoom;

struct LoadRequest {
  char drive;  // 'A' to 'Z'
  uint8_t directoryLength;
  char directory[LoadRequestNameRoom + 1];  // zero-ended, as DOS takes it
  uint8_t programLength;
  char program[LoadRequestNameRoom + 1];  // zero-ended
  uint8_t tailLength;
  uint8_t tail[CommandTailRoom];
};

// Sets the texts of request from bytes; false when one does not fit or a name is empty or holds a
// zero byte (DOS could not take it), or the drive is no letter A to Z.
bool FillLoadRequest(LoadRequest& request, char drive, const char* directory,
                     uint16_t directoryLength, const char* program, uint16_t programLength,
                     const uint8_t* tail, uint16_t tailLength);

// Writes the file's bytes for request to bytes, which has room for LoadRequestMaxSize; returns
// their count.
uint16_t EncodeLoadRequest(const LoadRequest& request, uint8_t* bytes);

// Reads a file's bytes into request; false when they are not one well-formed request: another
// mark, a text that runs past the end, bytes after the tail, or texts FillLoadRequest refuses.
bool ParseLoadRequest(const uint8_t* bytes, uint16_t count, LoadRequest& request);

#endif
