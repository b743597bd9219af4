// The window stream interpreter: a stream's commands applied to a window.
#ifndef SKIPJACK_DESK_DV_WINDOW_STREAM_H
#define SKIPJACK_DESK_DV_WINDOW_STREAM_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "desk/dv/field_table_home.h"
#include "desk/window/window.h"

namespace desk {

// A query's answer: the bytes to store at offset (from the stream's first byte) in the
// caller's stream.
struct QueryAnswer {
  std::size_t offset = 0;
  std::uint8_t row = 0, column = 0;
};

struct StreamEffects {
  bool fieldTable = false;  // the stream defined the window's fields (FFh)
  std::vector<QueryAnswer> answers;
};

// A piece of a write: text, shown as it is, or a window stream.
struct WritePart {
  bool stream = false;
  std::size_t offset = 0, size = 0;  // within the write's bytes
};

// The pieces of a write: a stream starts at every ESC (1Bh) followed by a byte below 20h and runs
// for its header and the command bytes its length word counts, or to the end of the write if
// that comes first; the bytes between streams are text (an ESC followed by anything else among
// them).
std::vector<WritePart> SplitWrite(const std::vector<std::uint8_t>& data);

// True when data is one window stream and nothing else: the stream starts at the first byte, its
// four header bytes are there, and its length word reaches the end of the data (or past it).
bool IsWindowStream(const std::vector<std::uint8_t>& data);

// Applies the stream's commands to window, in order. Only the bytes that both the length word
// and the data hold are read; an unknown command, an unknown kind or a command cut short ends
// the interpretation. The commands that work on the window's field table (FFh, FEh, FDh, F4h) do
// so through home; without one the table lives nowhere but in the window.
StreamEffects InterpretStream(Window& window, const std::vector<std::uint8_t>& stream);
StreamEffects InterpretStream(Window& window, const std::vector<std::uint8_t>& stream,
                              FieldTableHome& home);

}  // namespace desk

#endif
