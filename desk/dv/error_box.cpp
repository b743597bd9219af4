// Sizing, laying out, drawing and removing the error box.
#include "desk/dv/error_box.h"

#include <algorithm>

namespace desk {

namespace {

// The text split at every CR LF; a lone CR or LF is a character of its line.
std::vector<std::string> TextLines(const std::string& text) {
  // A lone CR or LF stays inside its line. For example, "A\r\nB" gives "A" and "B", "A\r\n" gives
  // "A" and an empty last line, and empty text gives one empty line.
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (;;) {
    std::size_t end = text.find("\r\n", start);
    if (end == std::string::npos) break;
    lines.push_back(text.substr(start, end - start));
    start = end + 2;
  }
  lines.push_back(text.substr(start));
  return lines;
}

int DefaultOr(int given, int fitted, int most) {
  // A nonzero size is kept as given, with no clamp. Only 0 is fitted to the text. For example, 30
  // lines with rows 0 give clamp(30, 1, 23) = 23.
  return given != 0 ? given : std::clamp(fitted, 1, most);
}

}  // namespace

BoxButton BoxButtonOf(std::uint16_t bx) {
  // Value 3 of the two bits falls to kEither, the same as 0.
  switch ((bx >> dv_api::kErrorBoxButtonShift) & 3) {
    case 1:
      return BoxButton::kLeft;
    case 2:
      return BoxButton::kRight;
    default:
      return BoxButton::kEither;
  }
}

ErrorBox MakeErrorBox(const std::string& text, int rows, int columns) {
  std::vector<std::string> lines = TextLines(text);
  std::size_t widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, line.size());
  return ErrorBox{text, DefaultOr(rows, int(lines.size()), kScreenRows - 2),
                  DefaultOr(columns, int(widest), kScreenColumns - 2)};
}

std::optional<std::uint16_t> ErrorBoxAnswer(const KeyEvent& event, BoxButton button) {
  // Esc removes the box whichever mouse button the box permits.
  if (event.kind == KeyEvent::Kind::kKey && event.key == Key::kEsc) return dv_api::kErrorBoxByEsc;
  if (event.kind != KeyEvent::Kind::kClick) return std::nullopt;
  bool left = event.button == MouseButton::kLeft;
  if (button == BoxButton::kLeft && !left) return std::nullopt;
  if (button == BoxButton::kRight && left) return std::nullopt;
  return left ? dv_api::kErrorBoxByLeft : dv_api::kErrorBoxByRight;
}

std::vector<std::string> ErrorBoxLines(const ErrorBox& box) {
  std::vector<std::string> lines = TextLines(box.text);
  // Negative rows or columns count as 0, so the casts to size_t cannot turn them into huge sizes.
  lines.resize(std::min(lines.size(), std::size_t(std::max(box.rows, 0))));
  for (std::string& line : lines) line = line.substr(0, std::size_t(std::max(box.columns, 0)));
  return lines;
}

void DrawErrorBox(Screen& screen, const ErrorBox& box) {
  int height = box.rows + 2, width = box.columns + 2;
  // The box is centred, rounding up and left. For example, 3 rows by 10 columns make a box 5 by
  // 12, with top (25-5)/2 = 10 and left (80-12)/2 = 34.
  int top = (kScreenRows - height) / 2, left = (kScreenColumns - width) / 2;
  std::string blanks(std::size_t(box.columns), ' ');
  // The whole inside is blanked first, so cells that short or missing lines leave unwritten do not
  // keep what was under the box.
  for (int row = 0; row < box.rows; ++row) {
    DrawText(screen, top + 1 + row, left + 1, blanks, kErrorBoxAttribute);
  }
  DrawFrame(screen, top, left, height, width, kErrorBoxAttribute);
  std::vector<std::string> lines = ErrorBoxLines(box);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    DrawText(screen, top + 1 + int(i), left + 1, lines[i], kErrorBoxAttribute);
  }
}

}  // namespace desk
