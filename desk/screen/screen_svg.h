// The screen as an SVG picture: each cell's background and glyph in the sixteen PC colours.
#ifndef SKIPJACK_DESK_SCREEN_SCREEN_SVG_H
#define SKIPJACK_DESK_SCREEN_SCREEN_SVG_H

#include <cstdint>
#include <string>

#include "desk/screen/screen.h"

namespace desk {

// A cell of the picture is kSvgCellWidth by kSvgCellHeight units; the picture is 800 by 500.
constexpr int kSvgCellWidth = 10;
constexpr int kSvgCellHeight = 20;

// The colour of PC colour number 0 to 15 as "#RRGGBB" (0 black, 1 blue, ... 14 yellow, 15 white).
const char* PcColour(int number);

// The screen as an SVG document. The attribute's low four bits are the glyph's colour and the
// high four the background's (bit 7 gives a bright background, as on the terminal, not a blink).
// Each row is a few rectangles, one per run of cells of one background, and a group per run of
// glyphs of one colour, each glyph a text centred on its cell; code page 437 is written as UTF-8.
// The block characters (DBh to DFh) are rectangles in the glyph colour, so that frames made of
// them have no seams.
std::string ScreenSvg(const Screen& screen);

// The screen as an SVG file that each write replaces, so the file holds the latest screen.
class ScreenSvgFile {
 public:
  // An empty path gives a file that is never written. The file is made at once; one that
  // cannot be written throws std::runtime_error.
  explicit ScreenSvgFile(const std::string& path);

  // Replaces the file's content with the picture of screen.
  void write(const Screen& screen);
  // Whether write writes anything: a path was given.
  bool writes() const { return !path_.empty(); }

 private:
  std::string path_;
};

}  // namespace desk

#endif
