// The own window from a program information image.
#include "desk/dv/own_window.h"

#include <algorithm>

#include "desk/dv/objects.h"
#include "dvpfile/program_info.h"
#include "formats/dvp_layout.h"

namespace desk {
namespace {

namespace L = dvp_layout;

int Byte(const dvpfile::Image& image, L::Field where) {
  return where.offset < image.size() ? image[where.offset] : 0;
}

// A size from the image, or the fixed one when it gives none or more than fits inside a frame.
int SizeOf(int given, int fixed) {
  return given == 0 || given > fixed ? fixed : given;
}

// The first cell of a framed extent, moved as little as keeps it and its frame on a screen of
// size cells.
int OnScreen(int at, int extent, int size) {
  return std::max(1, std::min(at, size - 1 - extent));
}

}  // namespace

Window OwnWindowFromImage(const dvpfile::Image& image) {
  const Window fixed = MakeOwnWindow();
  int rows = SizeOf(Byte(image, L::kWindowRows), fixed.visibleRows);
  int columns = SizeOf(Byte(image, L::kWindowColumns), fixed.visibleColumns);
  Window window = MakeWindow(dvpfile::ReadProgramInfo(image).title, rows, columns);
  window.row = OnScreen(Byte(image, L::kWindowRow), rows, kScreenRows);
  window.column = OnScreen(Byte(image, L::kWindowColumn), columns, kScreenColumns);
  return window;
}

}  // namespace desk
