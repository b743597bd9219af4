// Writing screen dumps.
#include "desk/screen/screen_dump.h"

#include "desk/core/output_file.h"
#include "desk/screen/codepage.h"

namespace desk {

std::string ScreenText(const Screen& screen) {
  std::string text;
  for (int row = 0; row < kScreenRows; ++row) {
    // Only the characters of each row are gathered and converted at once; attributes do not appear
    // in the dump.
    std::uint8_t line[kScreenColumns];
    for (int column = 0; column < kScreenColumns; ++column) {
      line[column] = screen.at(row, column).character;
    }
    text += Cp437ToUtf8(line, kScreenColumns);
    text += '\n';
  }
  return text;
}

ScreenDump::ScreenDump(const std::string& path) {
  // An empty path leaves file_ null, so append and close do nothing.
  if (path.empty()) return;
  file_ = OpenOutputFile(path, "screen dump");
}

ScreenDump::~ScreenDump() {
  close();
}

void ScreenDump::append(const Screen& screen) {
  if (!file_) return;
  // count_ is raised before use, so the first screen is numbered 1.
  std::string text = "--- screen " + std::to_string(++count_) + "\n" + ScreenText(screen);
  std::fwrite(text.data(), 1, text.size(), file_);
  // Flushing after each screen puts every appended screen in the file while it is still open.
  std::fflush(file_);
}

void ScreenDump::close() {
  if (!file_) return;
  std::fclose(file_);
  // Clearing file_ makes a second close, including the one in the destructor, do nothing.
  file_ = nullptr;
}

}  // namespace desk
