// The screen as an SVG picture: colours, runs, glyphs, the palette, and the file of the latest
// wait.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "desk/core/config.h"
#include "desk/screen/screen_svg.h"
#include "desk/window/window.h"
#include "desk_rig.h"

namespace desk {
namespace {

using namespace dv_api;

using desk_test::DeskRig;
using desk_test::Lines;
using desk_test::TempFile;

// The lines of the picture that draw in row: its rectangles and groups of glyphs, by their y.
std::vector<std::string> RowElements(const std::string& svg, int row) {
  // Picks out the rectangles and glyph groups whose first y falls in the row; cells are 20 high
  // here, so a group starting y="56" belongs to row 2.
  std::vector<std::string> lines;
  for (const std::string& line : Lines(svg)) {
    std::size_t y = line.find(" y=\"");
    bool element = line.rfind("<rect", 0) == 0 || line.rfind("<g ", 0) == 0;
    // stoi reads the digits after y=" and stops at the closing quote; a group counts by the y of
    // its first text.
    if (element && y != std::string::npos && std::stoi(line.substr(y + 4)) / kSvgCellHeight == row)
      lines.push_back(line);
  }
  return lines;
}

// The glyphs of a group, one after the other.
std::string Glyphs(const std::string& group) {
  std::string glyphs;
  // Each `">` ends an opening tag; `at += 2` steps past it, so the next search starts beyond the
  // one just found.
  for (std::size_t at = group.find("\">"); at != std::string::npos; at = group.find("\">", at)) {
    at += 2;
    // The group's own `<g fill="...">` is followed directly by `<text `, so it adds nothing; each
    // text tag is followed by its glyph, read up to the next `<`.
    if (group.compare(at, 6, "<text ") != 0) glyphs += group.substr(at, group.find('<', at) - at);
  }
  return glyphs;
}

// Writes one cell per byte along the row; the caller keeps the text within the 80 columns.
void Put(Screen& screen, int row, int column, const std::string& text, std::uint8_t attribute) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    screen.at(row, column + int(i)) = Cell{std::uint8_t(text[i]), attribute};
  }
}

TEST(ScreenSvg, TheDocumentIsEightyByTwentyFiveCellsInAMonospaceFont) {
  // 80 columns of 10 and 25 rows of 20 give the 800 by 500 picture.
  std::string svg = ScreenSvg(Screen());
  EXPECT_EQ(svg.rfind("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"500\" "
                      "viewBox=\"0 0 800 500\">\n",
                      0),
            0u);
  EXPECT_NE(svg.find("monospace"), std::string::npos);
  EXPECT_EQ(svg.substr(svg.size() - 7), "</svg>\n");
}

TEST(ScreenSvg, ABlankRowIsOneBlackRectangleAndNoText) {
  // Row 24 starts at y = 24 * 20 = 480.
  EXPECT_EQ(RowElements(ScreenSvg(Screen()), 24),
            std::vector<std::string>{
                "<rect x=\"0\" y=\"480\" width=\"800\" height=\"20\" fill=\"#000000\"/>"});
}

TEST(ScreenSvg, EachRunOfOneBackgroundIsARectangleAndEachRunOfOneGlyphColourAText) {
  Screen screen;
  Put(screen, 2, 3, "AB", 0x1E);  // yellow on blue
  Put(screen, 2, 5, "C", 0x1F);   // white on blue
  Put(screen, 2, 6, " D", 0x1F);  // a blank ends a text
  Put(screen, 2, 8, "E", 0x9E);   // bit 7 is a bright background: yellow on light blue
  // Rectangles follow the background alone: columns 3 to 7 are all background 1, so AB, C and " D"
  // make one blue run 50 wide; 0x9E starts a light blue one at column 8. Texts group by glyph
  // colour, but the blank at column 6 splits C from D though both are white. A glyph sits at x =
  // column * 10 + 5, y = row * 20 + 16.
  EXPECT_EQ(RowElements(ScreenSvg(screen), 2),
            (std::vector<std::string>{
                "<rect x=\"0\" y=\"40\" width=\"30\" height=\"20\" fill=\"#000000\"/>",
                "<rect x=\"30\" y=\"40\" width=\"50\" height=\"20\" fill=\"#0000AA\"/>",
                "<rect x=\"80\" y=\"40\" width=\"10\" height=\"20\" fill=\"#5555FF\"/>",
                "<rect x=\"90\" y=\"40\" width=\"710\" height=\"20\" fill=\"#000000\"/>",
                "<g fill=\"#FFFF55\"><text x=\"35\" y=\"56\">A</text><text x=\"45\" "
                "y=\"56\">B</text></g>",
                "<g fill=\"#FFFFFF\"><text x=\"55\" y=\"56\">C</text></g>",
                "<g fill=\"#FFFFFF\"><text x=\"75\" y=\"56\">D</text></g>",
                "<g fill=\"#FFFF55\"><text x=\"85\" y=\"56\">E</text></g>",
            }));
}

TEST(ScreenSvg, GlyphsAreCodePage437InUtf8WithMarkupCharactersEscaped) {
  Screen screen;
  // 0xDA, 0xC4, 0xB3 and 0x01 are the box corner, horizontal and vertical lines and the smiling
  // face of code page 437.
  Put(screen, 0, 0, "\xDA\xC4\xB3<&>\x01", 0x07);
  std::vector<std::string> row = RowElements(ScreenSvg(screen), 0);
  // All one attribute: the row's background rectangle and a single group.
  ASSERT_EQ(row.size(), 2u);
  EXPECT_EQ(row[1].rfind("<g fill=\"#AAAAAA\"><text x=\"5\" y=\"16\">┌</text>", 0), 0u);
  EXPECT_EQ(Glyphs(row[1]), "┌─│&lt;&amp;&gt;☺");
}

TEST(ScreenSvg, BlockCharactersAreRectanglesInTheGlyphColourAndEndATextRun) {
  Screen screen;
  // Full blocks (DB) and upper halves (DF) next to each other merge into one rectangle; the two
  // left halves (DD) leave a gap between them, so each is its own 5-wide rectangle; DC is the
  // lower half at y 30 and DE the right half at x 85.
  Put(screen, 1, 0, "\xDB\xDB\xDF\xDFx\xDC\xDD\xDD\xDE", 0x0E);
  EXPECT_EQ(RowElements(ScreenSvg(screen), 1),
            (std::vector<std::string>{
                "<rect x=\"0\" y=\"20\" width=\"800\" height=\"20\" fill=\"#000000\"/>",
                "<rect x=\"0\" y=\"20\" width=\"20\" height=\"20\" fill=\"#FFFF55\"/>",
                "<rect x=\"20\" y=\"20\" width=\"20\" height=\"10\" fill=\"#FFFF55\"/>",
                "<rect x=\"50\" y=\"30\" width=\"10\" height=\"10\" fill=\"#FFFF55\"/>",
                "<rect x=\"60\" y=\"20\" width=\"5\" height=\"20\" fill=\"#FFFF55\"/>",
                "<rect x=\"70\" y=\"20\" width=\"5\" height=\"20\" fill=\"#FFFF55\"/>",
                "<rect x=\"85\" y=\"20\" width=\"5\" height=\"20\" fill=\"#FFFF55\"/>",
                "<g fill=\"#FFFF55\"><text x=\"45\" y=\"36\">x</text></g>",
            }));
}

TEST(ScreenSvg, TheSixteenPcColours) {
  const char* const expected[16] = {
      "#000000", "#0000AA", "#00AA00", "#00AAAA", "#AA0000", "#AA00AA", "#AA5500", "#AAAAAA",
      "#555555", "#5555FF", "#55FF55", "#55FFFF", "#FF5555", "#FF55FF", "#FFFF55", "#FFFFFF",
  };
  for (int number = 0; number < 16; ++number) {
    EXPECT_STREQ(PcColour(number), expected[number]) << number;
  }
}

TEST(ScreenSvg, AWindowOfLogicalAttributesShowsThemThroughThePalette) {
  // Frameless at row 1, column 1, 4 wide: its background is x 10, width 40.
  Window window = MakeWindow("", 1, 4);
  window.row = 1;
  window.column = 1;
  window.framed = false;
  window.logicalAttributes = true;
  window.attribute = 1;  // white on blue
  WriteText(window, reinterpret_cast<const std::uint8_t*>("ab"), 2);
  std::vector<std::string> row = RowElements(ScreenSvg(ComposeScreen({&window})), 1);
  // A black run left of the window, its blue run, black to the right, then the group.
  ASSERT_EQ(row.size(), 4u);
  EXPECT_EQ(row[1], "<rect x=\"10\" y=\"20\" width=\"40\" height=\"20\" fill=\"#0000AA\"/>");
  EXPECT_EQ(row[3],
            "<g fill=\"#FFFFFF\"><text x=\"15\" y=\"36\">a</text><text x=\"25\" "
            "y=\"36\">b</text></g>");
}

TEST(ScreenSvgFile, EachWriteReplacesTheFile) {
  TempFile file("old");
  ScreenSvgFile picture(file.path);
  // Opening the file empties it at once, before any screen is written.
  EXPECT_EQ(file.text(), "");
  Screen first, second;
  Put(first, 0, 0, "first", 0x07);
  Put(second, 0, 0, "second", 0x07);
  picture.write(first);
  picture.write(second);
  EXPECT_EQ(file.text(), ScreenSvg(second));
}

TEST(ScreenSvgFile, AnEmptyPathWritesNothingAndAnUnwritableOneThrows) {
  ScreenSvgFile none("");
  // An empty path makes write do nothing rather than throw.
  none.write(Screen());
  EXPECT_THROW(ScreenSvgFile("/nonexistent-folder/screen.svg"), std::runtime_error);
}

TEST(ScreenSvgFile, TheDeskWritesThePictureAtEveryWait) {
  TempFile picture;
  DeskRig rig("key Enter\n", [&](Config& c) { c.svgPath = picture.path; });
  // Nothing is drawn before the desk first waits for a key.
  EXPECT_EQ(picture.text(), "");
  rig.message(kMessageRead, kSelectorHandle, 0x20100000);  // a read of the own keyboard waits
  std::vector<std::string> top = RowElements(picture.text(), 0);
  ASSERT_EQ(top.size(), 2u);
  std::string border;
  for (int i = 0; i < 78; ++i) border += "─";
  // The top row is one frame 80 cells wide: two corners and 78 lines.
  EXPECT_EQ(Glyphs(top[1]), "┌" + border + "┐");
}

TEST(ScreenSvgFile, APictureThatCannotBeWrittenStopsTheDeskFromStarting) {
  // The file's constructor throws inside the desk's, so DeskRig never gets a desk.
  EXPECT_THROW(DeskRig("", [](Config& c) { c.svgPath = "/nonexistent-folder/screen.svg"; }),
               std::runtime_error);
}

TEST(ScreenSvgFile, DeskSvgNamesThePictureFile) {
  // The variable is saved and put back afterwards, so the other tests see the environment as it
  // was.
  const char* saved = getenv("DESK_SVG");
  std::string savedValue = saved ? saved : "";
  setenv("DESK_SVG", "menu.svg", 1);
  Config config;
  std::string error;
  EXPECT_TRUE(ConfigFromEnvironment(config, error)) << error;
  EXPECT_EQ(config.svgPath, "menu.svg");
  if (saved)
    setenv("DESK_SVG", savedValue.c_str(), 1);
  else
    unsetenv("DESK_SVG");
}

}  // namespace
}  // namespace desk
