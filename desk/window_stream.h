// The window stream interpreter: a stream's commands applied to a window.
#ifndef SKIPJACK_DESK_WINDOW_STREAM_H
#define SKIPJACK_DESK_WINDOW_STREAM_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "desk/window.h"

namespace desk {

// A query's answer: the bytes to store at offset (from the stream's first byte) in the
// caller's stream.
struct QueryAnswer {
  std::size_t offset = 0;
  std::uint8_t row = 0, column = 0;
};

struct StreamEffects {
  bool fieldTable = false;  // the stream defined the window's fields (E5h)
  std::vector<QueryAnswer> answers;
};

// True when data is a window stream rather than text: it starts with 1Bh and holds a header.
bool IsWindowStream(const std::vector<std::uint8_t>& data);

// Applies the stream's commands to window, in order. Only the bytes that both the length word
// and the data hold are read; an unknown command, an unknown kind or a command cut short ends
// the interpretation.
StreamEffects InterpretStream(Window& window, const std::vector<std::uint8_t>& stream);

}  // namespace desk

#endif
