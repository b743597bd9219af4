// The screen: composition, frames, clipping, highlight, palette, error box, dump text.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk/dv/error_box.h"
#include "desk/dv/objects.h"
#include "desk/screen/palette.h"
#include "desk/screen/screen.h"
#include "desk/screen/screen_dump.h"
#include "desk_rig.h"

namespace desk {
namespace {

// The row with code page 437 box characters as + - |, for readable expectations.
std::string Sketch(const Screen& screen, int row, int from, int to) {
  // Walks the columns from through to inclusive, so Sketch(screen, 4, 9, 20) yields twelve
  // characters.
  std::string text;
  for (int column = from; column <= to; ++column) {
    std::uint8_t c = screen.at(row, column).character;
    // All four corner codes collapse to '+', so a sketch does not tell the corners apart; every
    // other byte, such as the full block DBh, passes through as its raw char.
    text += (c == 0xDA || c == 0xBF || c == 0xC0 || c == 0xD9) ? '+'
            : c == 0xC4                                        ? '-'
            : c == 0xB3                                        ? '|'
                                                               : char(c);
  }
  return text;
}

// Sets the window's row and column after MakeWindow. As the title test shows, these place the
// first content cell, and a frame is drawn one cell outside them, at row - 1 and column - 1.
Window Placed(int row, int column, int rows, int columns, const std::string& title = "") {
  Window window = MakeWindow(title, rows, columns);
  window.row = row;
  window.column = column;
  return window;
}

// Hands the string's bytes to WriteText unchanged, so writing "abcdefghijkl" into a 6-column
// window fills row 0 with abcdef and row 1 with ghijkl.
void Write(Window& window, const std::string& text) {
  WriteText(window, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// The own window's frame spans all 25 rows and 80 columns, which leaves its content on rows 1 to
// 23 and columns 1 to 78.
TEST(Screen, TheOwnWindowAtFirstFramesTheWholeScreen) {
  Window own = MakeOwnWindow();
  Screen screen = ComposeScreen({&own});
  EXPECT_EQ(Sketch(screen, 0, 0, 79), "+" + std::string(78, '-') + "+");
  EXPECT_EQ(Sketch(screen, 12, 0, 79), "|" + std::string(78, ' ') + "|");
  EXPECT_EQ(Sketch(screen, 24, 0, 79), "+" + std::string(78, '-') + "+");
}

TEST(Screen, TheTitleStandsCentredInTheTopBorder) {
  Window window = Placed(5, 10, 2, 10, "Menu");
  Screen screen = ComposeScreen({&window});
  // The frame is 12 cells wide for 10 columns. The four-letter title leaves 8 border cells, and
  // after the two corners the 6 dashes split 3 and 3.
  EXPECT_EQ(Sketch(screen, 4, 9, 20), "+---Menu---+");
  // Row 7 is the bottom border, since the two content rows are 5 and 6.
  EXPECT_EQ(Sketch(screen, 7, 9, 20), "+----------+");
}

TEST(Screen, AFramelessWindowShowsItsCellsFromItsPositionClippedAtTheEdges) {
  // At column 76, only columns 76 to 79 of the six remain on screen. The window's second row would
  // be row 25, below the last screen row.
  Window window = Placed(24, 76, 2, 6);
  window.framed = false;
  Write(window, "abcdefghijkl");
  Screen screen = ComposeScreen({&window});
  // Columns 74 and 75 lie left of the window and stay blank, and the window's row 0 shows its
  // first four cells.
  EXPECT_EQ(Sketch(screen, 24, 74, 79), "  abcd");
  // Without a frame, nothing is drawn on the row above the window's first row.
  EXPECT_EQ(Sketch(screen, 23, 74, 79), "      ");
}

TEST(Screen, LaterWindowsCoverEarlierOnes) {
  Window below = Placed(1, 1, 3, 10);
  Write(below, "0123456789");
  Window above = Placed(1, 4, 1, 3);
  above.framed = false;
  Write(above, "XYZ");
  // Composition follows the list order, so the window listed last is painted over the ones before
  // it.
  Screen screen = ComposeScreen({&below, &above});
  // The content of below starts at column 1, so its digits 3 to 5 fall on columns 4 to 6, exactly
  // where above writes XYZ.
  EXPECT_EQ(Sketch(screen, 1, 1, 10), "012XYZ6789");
}

TEST(Screen, TheVisiblePartStartsAtTheOriginAndBlanksLieBeyondTheBuffer) {
  Window window = Placed(1, 1, 2, 3);
  window.framed = false;
  Write(window, "abcdef");
  // The buffer holds abc on row 0 and def on row 1. An origin of (1, 1) makes screen cell (1, 1)
  // show buffer cell (1, 1), the e.
  window.originRow = 1;
  window.originColumn = 1;
  // There are four visible columns but only three buffer columns. Past ef the view reads beyond
  // the buffer and shows blanks, and so does the second visible row, which would be buffer row 2.
  window.visibleColumns = 4;
  Screen screen = ComposeScreen({&window});
  EXPECT_EQ(Sketch(screen, 1, 1, 4), "ef  ");
  EXPECT_EQ(Sketch(screen, 2, 1, 4), "    ");
}

TEST(Screen, SelectFieldsShowInTheirOwnSelectedOrPointedColour) {
  struct Case {
    const char* name;
    std::uint8_t currentSelect;  // header byte 3
    std::uint8_t secondType;
    std::uint8_t first, second, echo;  // the attributes shown at column 1 of rows 0, 1, 2
  };
  // Field 1 and 2 are select fields of normal colours 1Eh and 2Eh; field 3 is an echo field.
  // The pointer's colour is 70h, a selected field's 4Fh; the window's own attribute is 07h.
  const Case cases[] = {
      {"no pointer named: the first select field", 0, 0xC0, 0x70, 0x2E, 0x07},
      {"the pointer on field 2", 2, 0xC0, 0x1E, 0x70, 0x07},
      {"field 2 selected", 1, 0xC2, 0x70, 0x4F, 0x07},
      {"field 2 selected and pointed at", 2, 0xC3, 0x1E, 0x70, 0x07},
      {"a pointer on the echo field names no select field", 3, 0xC0, 0x70, 0x2E, 0x07},
  };
  // Each case rebuilds the window, so no pointer or selection carries over. The expected values
  // show that the pointer colour beats both the selected colour and the field's own colour. A
  // currentSelect of 0, or one naming a non-select field, falls back to the first select field.
  for (const Case& c : cases) {
    Window window = Placed(0, 0, 3, 5);
    window.framed = false;
    window.fields.pointedColour = 0x70;
    window.fields.selectedColour = 0x4F;
    window.fields.currentSelect = c.currentSelect;
    // Each entry lists the row and column of its first and last cell, then type, first key, colour
    // and second key. Each field spans columns 1 to 3 of its own row, and field 3's colour 3Eh
    // never shows because the echo field keeps the window attribute.
    window.fields.entries = {FieldEntry{0, 1, 0, 3, 0xC0, 'A', 0x1E, 'A'},
                             FieldEntry{1, 1, 1, 3, c.secondType, 'B', 0x2E, 'B'},
                             FieldEntry{2, 1, 2, 3, 0x40, 0, 0x3E, 0}};
    Screen screen = ComposeScreen({&window});
    // Checking both column 1 and column 3 shows that the colour covers the field's whole span, not
    // just its first cell.
    EXPECT_EQ(screen.at(0, 1).attribute, c.first) << c.name;
    EXPECT_EQ(screen.at(0, 3).attribute, c.first) << c.name;
    EXPECT_EQ(screen.at(1, 1).attribute, c.second) << c.name;
    EXPECT_EQ(screen.at(2, 1).attribute, c.echo) << c.name;
    EXPECT_EQ(screen.at(0, 0).attribute, 0x07) << c.name;  // beside the fields
    // Column 4 lies just past field 2's last column 3, so it keeps the window attribute.
    EXPECT_EQ(screen.at(1, 4).attribute, 0x07) << c.name;
  }
}

TEST(Screen, LogicalAttributesShowThroughThePalette) {
  Window window = Placed(0, 0, 1, 2);
  window.framed = false;
  window.attribute = 0x01;
  Write(window, "ab");
  Screen physical = ComposeScreen({&window});
  // The flag is set after the text was written, so the mapping happens at composition. The cells
  // still hold 01h, and only the composed screen shows the palette's colour.
  window.logicalAttributes = true;
  Screen logical = ComposeScreen({&window});
  EXPECT_EQ(physical.at(0, 0).attribute, 0x01);
  EXPECT_EQ(logical.at(0, 0).attribute, LogicalToPhysical(0x01));
}

struct PaletteCase {
  std::uint8_t logical, normal, reversed;  // logical and logical + 8
};

// 9 to 16 show 1 to 8 in reverse video: the colours swapped, the background never light.
TEST(Screen, TheUpperHalfOfThePaletteIsTheLowerInReverseVideo) {
  // Each reversed value swaps the normal value's nibbles and clears bit 7. For example, 1Fh
  // becomes F1h and then 71h, and 1Eh becomes E1h and then 61h.
  const PaletteCase cases[] = {
      {1, 0x1F, 0x71}, {2, 0x1E, 0x61}, {3, 0x1B, 0x31}, {4, 0x17, 0x71},
      {5, 0x1A, 0x21}, {6, 0x1D, 0x51}, {7, 0x1C, 0x41}, {8, 0x13, 0x31},
  };
  for (const PaletteCase& c : cases) {
    EXPECT_EQ(LogicalToPhysical(c.logical), c.normal) << int(c.logical);
    EXPECT_EQ(LogicalToPhysical(std::uint8_t(c.logical + 8)), c.reversed) << int(c.logical);
  }
  // Values past 16 count round again, 0 stands for 16.
  EXPECT_EQ(LogicalToPhysical(0x11), 0x1F);
  // 0 stands for 16, which is 8 + 8, so it shows the reverse of logical 8's 13h, giving 31h. In
  // the same way, 11h is 17, which counts round to 1 and shows 1Fh.
  EXPECT_EQ(LogicalToPhysical(0x00), 0x31);
}

struct BoxCase {
  const char* text;
  int rows, columns;
  std::vector<std::string> lines;
};

TEST(ErrorBoxLayout, TheTextSplitsAtCrLfIntoAtMostRowsLinesCutToTheColumns) {
  // Only the CR LF pair splits a line; a lone CR or LF stays inside it. Lines past rows are
  // dropped, each line is cut to columns characters, and empty text still gives one empty line.
  const BoxCase cases[] = {
      {" One\r\n Two", 2, 10, {" One", " Two"}},
      {" One\r\n Two\r\n Three", 2, 10, {" One", " Two"}},
      {" A rather long line", 1, 7, {" A rath"}},
      {" Lone\rCR\nLF", 1, 20, {" Lone\rCR\nLF"}},
      {"", 1, 5, {""}},
  };
  for (const BoxCase& c : cases) {
    EXPECT_EQ(ErrorBoxLines(ErrorBox{c.text, c.rows, c.columns}), c.lines) << c.text;
  }
}

TEST(ErrorBoxLayout, TheBoxIsCentredWithAFrameAroundItsRowsAndColumns) {
  Screen screen;
  DrawErrorBox(screen, ErrorBox{" Unable\r\n to open", 2, 10});
  // 4 rows by 12 columns: rows 10 to 13, columns 34 to 45.
  EXPECT_EQ(Sketch(screen, 10, 33, 46), " +----------+ ");
  // Each line is padded with blanks to the full 10 columns inside the frame: " Unable" takes 7
  // cells and is followed by 3 blanks.
  EXPECT_EQ(Sketch(screen, 11, 33, 46), " | Unable   | ");
  EXPECT_EQ(Sketch(screen, 12, 33, 46), " | to open  | ");
  EXPECT_EQ(Sketch(screen, 13, 33, 46), " +----------+ ");
  // Column 40 holds the l of Unable, so the text itself is drawn in kErrorBoxAttribute.
  EXPECT_EQ(screen.at(11, 40).attribute, kErrorBoxAttribute);
}

TEST(ErrorBoxLayout, ABoxWiderThanTheScreenIsClipped) {
  Screen screen;
  // A 1 by 200 box is 3 rows by 202 columns, with row 11 as its top border and row 12 as its text
  // row. Being wider than the screen, its left edge lies off screen, so columns 0 to 3 fall inside
  // the box: dashes above and blank padding below, with neither a corner nor the text " x"
  // visible.
  DrawErrorBox(screen, ErrorBox{" x", 1, 200});
  EXPECT_EQ(Sketch(screen, 12, 0, 3), "    ");
  EXPECT_EQ(Sketch(screen, 11, 0, 3), "----");
}

TEST(ScreenDumpText, EveryLineHoldsAllEightyColumnsInUtf8) {
  Window window = Placed(0, 0, 1, 3);
  window.framed = false;
  // DBh and C4h are code page 437 bytes, and ScreenText turns each into its UTF-8 form, U+2588 and
  // U+2500. The rest of the row pads with blanks to 80 columns.
  const std::uint8_t text[] = {'a', 0xDB, 0xC4};
  WriteText(window, text, 3);
  std::vector<std::string> lines = desk_test::Lines(ScreenText(ComposeScreen({&window})));
  // There are 25 lines, one per screen row, even though the window fills only row 0.
  ASSERT_EQ(lines.size(), 25u);
  EXPECT_EQ(lines[0], "a\u2588\u2500" + std::string(77, ' '));
  EXPECT_EQ(lines[24], std::string(80, ' '));
}

TEST(ScreenDumpFile, EachDumpIsNumberedAndAppended) {
  desk_test::TempFile file;
  {
    // The inner scope ends the dump's life before file.text() reads the file back.
    ScreenDump dump(file.path);
    dump.append(Screen{});
    dump.append(Screen{});
  }
  std::vector<std::string> lines = desk_test::Lines(file.text());
  // Each dump writes a "--- screen N" line followed by the 25 screen rows, 26 lines in all. Two
  // dumps therefore give 52 lines, and the second header sits at index 26.
  ASSERT_EQ(lines.size(), 52u);
  EXPECT_EQ(lines[0], "--- screen 1");
  EXPECT_EQ(lines[1], std::string(80, ' '));
  EXPECT_EQ(lines[26], "--- screen 2");
}

TEST(ScreenDumpFile, AFileThatCannotBeWrittenIsAnError) {
  // The folder does not exist, so the constructor itself throws before any append.
  EXPECT_THROW(ScreenDump("/nonexistent-folder/screens.txt"), std::runtime_error);
}

}  // namespace
}  // namespace desk
