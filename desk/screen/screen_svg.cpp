// Writing the screen as an SVG picture.
#include "desk/screen/screen_svg.h"

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include "desk/screen/codepage.h"

namespace desk {

namespace {

const char* const kPcColours[16] = {
    "#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",
    "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF",
};

// The glyph sits on a baseline this far below the cell's top, in a font of this size: the line
// characters then fill the cell's height, so single-line frames join.
constexpr int kBaseline = 16;
constexpr int kFontSize = 17;

int Foreground(const Cell& cell) {
  return cell.attribute & 0x0F;
}

int Background(const Cell& cell) {
  return cell.attribute >> 4;
}

// The part of its cell that a block character (full, lower half, left half, right half, upper
// half) fills; zero width for every other character. Blocks are drawn as rectangles, so that a
// frame of them has no seams whatever font shows the text.
struct BlockShape {
  int x, y, width, height;
};

BlockShape ShapeOf(std::uint8_t character) {
  const int w = kSvgCellWidth, h = kSvgCellHeight;
  switch (character) {
    case 0xDB:
      return {0, 0, w, h};
    case 0xDC:
      return {0, h / 2, w, h - h / 2};
    case 0xDD:
      return {0, 0, w / 2, h};
    case 0xDE:
      return {w / 2, 0, w - w / 2, h};
    case 0xDF:
      return {0, 0, w, h / 2};
    default:
      return {0, 0, 0, 0};
  }
}

bool IsBlock(const Cell& cell) {
  return ShapeOf(cell.character).width > 0;
}

// Blanks and blocks are no glyphs of a text.
bool NoGlyph(const Cell& cell) {
  return cell.character == ' ' || cell.character == 0x00 || IsBlock(cell);
}

std::string Rect(int x, int y, int width, int height, const char* colour) {
  return "<rect x=\"" + std::to_string(x) + "\" y=\"" + std::to_string(y) + "\" width=\"" +
         std::to_string(width) + "\" height=\"" + std::to_string(height) + "\" fill=\"" + colour +
         "\"/>\n";
}

std::string Escaped(const std::string& utf8) {
  std::string text;
  for (char c : utf8) {
    if (c == '&')
      text += "&amp;";
    else if (c == '<')
      text += "&lt;";
    else if (c == '>')
      text += "&gt;";
    else
      text += c;
  }
  return text;
}

// One rectangle for each run of cells of one background colour in row.
std::string BackgroundRuns(const Screen& screen, int row) {
  std::string svg;
  for (int start = 0, end; start < kScreenColumns; start = end) {
    int colour = Background(screen.at(row, start));
    for (end = start + 1; end < kScreenColumns && Background(screen.at(row, end)) == colour;) ++end;
    svg += Rect(start * kSvgCellWidth, row * kSvgCellHeight, (end - start) * kSvgCellWidth,
                kSvgCellHeight, kPcColours[colour]);
  }
  return svg;
}

// One rectangle in the glyph colour for each block cell of row; a run of one full-width block
// character in one colour is one rectangle.
std::string BlockRuns(const Screen& screen, int row) {
  std::string svg;
  for (int start = 0, end; start < kScreenColumns; start = end) {
    const Cell& first = screen.at(row, start);
    BlockShape shape = ShapeOf(first.character);
    end = start + 1;
    if (shape.width == 0) continue;
    while (shape.width == kSvgCellWidth && end < kScreenColumns &&
           screen.at(row, end).character == first.character &&
           Foreground(screen.at(row, end)) == Foreground(first)) {
      ++end;
    }
    svg += Rect(start * kSvgCellWidth + shape.x, row * kSvgCellHeight + shape.y,
                (end - start - 1) * kSvgCellWidth + shape.width, shape.height,
                kPcColours[Foreground(first)]);
  }
  return svg;
}

// A group in one colour of the glyphs of row from start to end (not included): each glyph is a
// text of its own, centred on its cell, so that it keeps its cell whatever the font's widths
// (not every renderer places the glyphs of one text by a list of positions).
std::string GlyphRun(const Screen& screen, int row, int start, int end) {
  std::string y = std::to_string(row * kSvgCellHeight + kBaseline);
  std::string svg =
      std::string("<g fill=\"") + kPcColours[Foreground(screen.at(row, start))] + "\">";
  for (int column = start; column < end; ++column) {
    std::string glyph = Escaped(Cp437ToUtf8(&screen.at(row, column).character, 1));
    svg += "<text x=\"" + std::to_string(column * kSvgCellWidth + kSvgCellWidth / 2) + "\" y=\"" +
           y + "\">" + glyph + "</text>";
  }
  return svg + "</g>\n";
}

// One group for each run of cells of one glyph colour in row, blanks and blocks left out.
std::string GlyphRuns(const Screen& screen, int row) {
  std::string svg;
  for (int start = 0, end; start < kScreenColumns; start = end) {
    const Cell& first = screen.at(row, start);
    end = start + 1;
    if (NoGlyph(first)) continue;
    while (end < kScreenColumns && !NoGlyph(screen.at(row, end)) &&
           Foreground(screen.at(row, end)) == Foreground(first)) {
      ++end;
    }
    svg += GlyphRun(screen, row, start, end);
  }
  return svg;
}

std::string Header() {
  std::string width = std::to_string(kScreenColumns * kSvgCellWidth);
  std::string height = std::to_string(kScreenRows * kSvgCellHeight);
  return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + width + "\" height=\"" + height +
         "\" viewBox=\"0 0 " + width + " " + height + "\">\n" +
         "<style>text{font-family:'DejaVu Sans Mono',Consolas,'Courier New',monospace;"
         "font-size:" +
         std::to_string(kFontSize) + "px;text-anchor:middle;white-space:pre}</style>\n";
}

}  // namespace

const char* PcColour(int number) {
  return kPcColours[number & 0x0F];
}

std::string ScreenSvg(const Screen& screen) {
  std::string svg = Header();
  for (int row = 0; row < kScreenRows; ++row) svg += BackgroundRuns(screen, row);
  for (int row = 0; row < kScreenRows; ++row) svg += BlockRuns(screen, row);
  for (int row = 0; row < kScreenRows; ++row) svg += GlyphRuns(screen, row);
  return svg + "</svg>\n";
}

ScreenSvgFile::ScreenSvgFile(const std::string& path) {
  if (path.empty()) return;
  // Absolute: each write opens the file anew, whatever the working directory is by then.
  char folder[PATH_MAX];
  path_ =
      path[0] == '/' || !getcwd(folder, sizeof folder) ? path : std::string(folder) + "/" + path;
  std::FILE* file = std::fopen(path_.c_str(), "we");
  if (!file) {
    throw std::runtime_error("cannot write the screen picture " + path + ": " +
                             std::strerror(errno));
  }
  std::fclose(file);
}

void ScreenSvgFile::write(const Screen& screen) {
  if (path_.empty()) return;
  // "e": the descriptor is not inherited by the applications the desk starts.
  std::FILE* file = std::fopen(path_.c_str(), "we");
  if (!file) return;
  std::string svg = ScreenSvg(screen);
  std::fwrite(svg.data(), 1, svg.size(), file);
  std::fclose(file);
}

}  // namespace desk
