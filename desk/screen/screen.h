// The 80x25 screen: windows composed bottom to top, with frames, titles and the field highlight.
#ifndef SKIPJACK_DESK_SCREEN_SCREEN_H
#define SKIPJACK_DESK_SCREEN_SCREEN_H

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "desk/window/window.h"

namespace desk {

struct Screen {
  std::array<Cell, kScreenRows * kScreenColumns> cells{};  // blank, attribute 07h

  Cell& at(int row, int column) { return cells[std::size_t(row) * kScreenColumns + column]; }
  const Cell& at(int row, int column) const {
    return cells[std::size_t(row) * kScreenColumns + column];
  }
};

// Sets the cell at (row, column) when it lies on the screen.
void PutCell(Screen& screen, int row, int column, Cell cell);

// Draws a single-line frame whose outer corners are (top, left) and (top + height - 1,
// left + width - 1), clipped at the screen edges.
void DrawFrame(Screen& screen, int top, int left, int height, int width, std::uint8_t attribute);

// Writes text on row from column on, clipped at the screen edges.
void DrawText(Screen& screen, int row, int column, const std::string& text, std::uint8_t attribute);

// Draws window over what the screen shows: its frame and title when framed, then its visible
// cells, each select field in its own colour, a selected one in the table's colour for selected
// fields, and the one pointed at (as a read would start, menu_keys.h) in the pointer's colour.
void DrawWindow(Screen& screen, const Window& window);

// A blank screen with the windows drawn in the order given (the first at the bottom).
Screen ComposeScreen(const std::vector<const Window*>& windows);

}  // namespace desk

#endif
