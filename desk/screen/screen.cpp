// Composing the screen from the windows.
#include "desk/screen/screen.h"

#include <algorithm>

#include "desk/screen/palette.h"
#include "desk/window/menu_keys.h"

namespace desk {

namespace {

// Code page 437 single-line box characters.
constexpr std::uint8_t kHorizontal = 0xC4, kVertical = 0xB3;
constexpr std::uint8_t kTopLeft = 0xDA, kTopRight = 0xBF, kBottomLeft = 0xC0, kBottomRight = 0xD9;

void DrawTitle(Screen& screen, const Window& window, std::uint8_t attribute) {
  std::string title = window.title.substr(0, std::size_t(std::max(0, window.visibleColumns)));
  int start = window.column + (window.visibleColumns - int(title.size())) / 2;
  DrawText(screen, window.row - 1, start, title, attribute);
}

// A select field shows in its own colour (entry offset 6), in header byte 5's when selected, and
// in header byte 4's while pointed at; other cells keep their own attribute.
std::uint8_t FieldAttribute(const Window& window, int pointer, int row, int column,
                            std::uint8_t attribute) {
  const auto& entries = window.fields.entries;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const FieldEntry& entry = entries[i];
    if (!IsSelectField(entry) || !FieldCovers(entry, row, column)) continue;
    if (int(i) == pointer) return window.fields.pointedColour;
    return (entry.type & kSelectedBit) ? window.fields.selectedColour : entry.colour;
  }
  return attribute;
}

Cell ContentCell(const Window& window, int pointer, int row, int column) {
  int bufferRow = window.originRow + row;
  int bufferColumn = window.originColumn + column;
  const Cell* cell = CellAt(window, bufferRow, bufferColumn);
  Cell shown = cell ? *cell : Cell{' ', window.attribute};
  shown.attribute = FieldAttribute(window, pointer, bufferRow, bufferColumn, shown.attribute);
  shown.attribute = ScreenAttribute(window, shown.attribute);
  return shown;
}

}  // namespace

void PutCell(Screen& screen, int row, int column, Cell cell) {
  if (row < 0 || row >= kScreenRows || column < 0 || column >= kScreenColumns) return;
  screen.at(row, column) = cell;
}

void DrawFrame(Screen& screen, int top, int left, int height, int width, std::uint8_t attribute) {
  if (height < 2 || width < 2) return;
  int bottom = top + height - 1, right = left + width - 1;
  for (int column = left + 1; column < right; ++column) {
    PutCell(screen, top, column, {kHorizontal, attribute});
    PutCell(screen, bottom, column, {kHorizontal, attribute});
  }
  for (int row = top + 1; row < bottom; ++row) {
    PutCell(screen, row, left, {kVertical, attribute});
    PutCell(screen, row, right, {kVertical, attribute});
  }
  PutCell(screen, top, left, {kTopLeft, attribute});
  PutCell(screen, top, right, {kTopRight, attribute});
  PutCell(screen, bottom, left, {kBottomLeft, attribute});
  PutCell(screen, bottom, right, {kBottomRight, attribute});
}

void DrawText(Screen& screen, int row, int column, const std::string& text,
              std::uint8_t attribute) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    PutCell(screen, row, column + int(i), {std::uint8_t(text[i]), attribute});
  }
}

void DrawWindow(Screen& screen, const Window& window) {
  if (window.framed) {
    std::uint8_t attribute = ScreenAttribute(window, window.attribute);
    DrawFrame(screen, window.row - 1, window.column - 1, window.visibleRows + 2,
              window.visibleColumns + 2, attribute);
    DrawTitle(screen, window, attribute);
  }
  int pointer = StartingPointer(window.fields);
  for (int row = 0; row < window.visibleRows; ++row) {
    for (int column = 0; column < window.visibleColumns; ++column) {
      PutCell(screen, window.row + row, window.column + column,
              ContentCell(window, pointer, row, column));
    }
  }
}

Screen ComposeScreen(const std::vector<const Window*>& windows) {
  Screen screen;
  for (const Window* window : windows) DrawWindow(screen, *window);
  return screen;
}

}  // namespace desk
