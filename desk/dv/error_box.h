// The error box: a framed box of text over the middle of the screen until Esc or a permitted
// mouse button removes it.
#ifndef SKIPJACK_DESK_DV_ERROR_BOX_H
#define SKIPJACK_DESK_DV_ERROR_BOX_H

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "desk/core/key_script.h"
#include "desk/screen/screen.h"
#include "formats/dv_api.h"

namespace desk {

constexpr std::uint8_t kErrorBoxAttribute = 0x4F;  // bright white on red

// The mouse button that may remove a box.
enum class BoxButton { kEither, kLeft, kRight };

struct ErrorBox {
  std::string text;  // code page 437 bytes, lines separated by CR LF
  int rows = 0, columns = 0;
};

// The button that BX's bits 13 and 14 name.
BoxButton BoxButtonOf(std::uint16_t bx);

// The box for text with rows and columns as the caller gave them, where 0 means the desk's
// default: as many rows as the text has lines and as many columns as its longest line, at least
// 1, at most what the screen holds inside the frame (23 rows, 78 columns).
ErrorBox MakeErrorBox(const std::string& text, int rows, int columns);

// What an event at the box answers: Esc 27, a click of a button that may remove it 1 (left) or
// 2 (right). Every other event answers nothing: the box takes it and stays.
std::optional<std::uint16_t> ErrorBoxAnswer(const KeyEvent& event, BoxButton button);

// The lines the box shows: the text split at CR LF, at most rows lines, each cut to columns.
std::vector<std::string> ErrorBoxLines(const ErrorBox& box);

// Draws the box centred on the screen: a frame around rows by columns cells of text.
void DrawErrorBox(Screen& screen, const ErrorBox& box);

}  // namespace desk

#endif
