// Laying out and drawing the error box.
#include "desk/error_box.h"

namespace desk {

// Splits at each CR LF until rows lines are taken or no separator is left, and cuts each line to
// columns: text "ab\r\ncdef" with rows 3 and columns 2 gives "ab" and "cd". With rows 0 the result
// is empty.
std::vector<std::string> ErrorBoxLines(const ErrorBox& box) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (int(lines.size()) < box.rows) {
    std::size_t end = box.text.find("\r\n", start);
    std::string line = box.text.substr(start, end == std::string::npos ? end : end - start);
    lines.push_back(line.substr(0, std::size_t(box.columns)));
    if (end == std::string::npos) break;
    // Skipping two bytes passes both the CR and the LF.
    start = end + 2;
  }
  return lines;
}

void DrawErrorBox(Screen& screen, const ErrorBox& box) {
  // The frame takes one cell on each side, so the box is two larger each way than its text area.
  int height = box.rows + 2, width = box.columns + 2;
  int top = (kScreenRows - height) / 2, left = (kScreenColumns - width) / 2;
  std::string blanks(std::size_t(box.columns), ' ');
  // The interior is blanked first, so cells that short lines leave unwritten still show the box
  // attribute.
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
