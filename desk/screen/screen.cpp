// Composing the screen from the windows.
#include "desk/screen/screen.h"

#include <algorithm>
#include <vector>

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

// The colour a select field shows in: its own (entry offset 6), header byte 5's when selected,
// header byte 4's while pointed at.
std::uint8_t SelectColour(const FieldTable& fields, std::size_t index, int pointer) {
  const FieldEntry& entry = fields.entries[index];
  if (int(index) == pointer) return fields.pointedColour;
  return (entry.type & kSelectedBit) ? fields.selectedColour : entry.colour;
}

// The window's visible cells, row by row, before the palette: the buffer's cells, each in the
// colour of the first select field over it, if any. The fields are painted from the last to the
// first, so that where they overlap the first one's colour stays; each cell is painted by the
// fields over it only, not tested against every field.
std::vector<Cell> VisibleCells(const Window& window, int rows, int columns) {
  std::vector<Cell> cells(std::size_t(rows) * std::size_t(columns));
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const Cell* cell = CellAt(window, window.originRow + row, window.originColumn + column);
      cells[std::size_t(row * columns + column)] = cell ? *cell : Cell{' ', window.attribute};
    }
  }
  int pointer = StartingPointer(window.fields);
  const std::vector<FieldEntry>& entries = window.fields.entries;
  for (std::size_t i = entries.size(); i-- > 0;) {
    const FieldEntry& entry = entries[i];
    if (!IsSelectField(entry)) continue;
    std::uint8_t colour = SelectColour(window.fields, i, pointer);
    int top = std::max(entry.firstRow - window.originRow, 0);
    int bottom = std::min(entry.lastRow - window.originRow, rows - 1);
    int left = std::max(entry.firstColumn - window.originColumn, 0);
    int right = std::min(entry.lastColumn - window.originColumn, columns - 1);
    for (int row = top; row <= bottom; ++row) {
      for (int column = left; column <= right; ++column) {
        cells[std::size_t(row * columns + column)].attribute = colour;
      }
    }
  }
  return cells;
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
  int rows = std::max(window.visibleRows, 0), columns = std::max(window.visibleColumns, 0);
  std::vector<Cell> cells = VisibleCells(window, rows, columns);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      Cell cell = cells[std::size_t(row * columns + column)];
      cell.attribute = ScreenAttribute(window, cell.attribute);
      PutCell(screen, window.row + row, window.column + column, cell);
    }
  }
}

Screen ComposeScreen(const std::vector<const Window*>& windows) {
  Screen screen;
  for (const Window* window : windows) DrawWindow(screen, *window);
  return screen;
}

}  // namespace desk
