// The error box: a framed box of text over the middle of the screen until it is dismissed.
#ifndef SKIPJACK_DESK_ERROR_BOX_H
#define SKIPJACK_DESK_ERROR_BOX_H

#include <cstdint>
#include <string>
#include <vector>

#include "desk/screen.h"

namespace desk {

constexpr std::uint8_t kErrorBoxAttribute = 0x4F;  // bright white on red

struct ErrorBox {
  std::string text;  // code page 437 bytes, lines separated by CR LF
  int rows = 0, columns = 0;
};

// The lines the box shows: the text split at CR LF, at most rows lines, each cut to columns.
std::vector<std::string> ErrorBoxLines(const ErrorBox& box);

// Draws the box centred on the screen: a frame around rows by columns cells of text.
void DrawErrorBox(Screen& screen, const ErrorBox& box);

}  // namespace desk

#endif
