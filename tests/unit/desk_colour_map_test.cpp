// Colour mapping: PC attributes on terminals of sixteen colours, of eight, and of none.
#include <gtest/gtest.h>

#include <ostream>

#include "desk/screen/colour_map.h"

namespace desk {

void PrintTo(const TextStyle& style, std::ostream* out) {
  *out << "{fg " << style.foreground << ", bg " << style.background << (style.bold ? ", bold" : "")
       << (style.reverse ? ", reverse" : "") << "}";
}

namespace {

TEST(ColourMap, PcColoursBecomeTerminalColoursWithBlueAndRedTraded) {
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int colour = 0; colour < 16; ++colour) {
    EXPECT_EQ(TerminalColour(colour), expected[colour]) << colour;
  }
}

TEST(ColourMap, EachDepthShowsAnAttributeItsOwnWay) {
  struct Case {
    std::uint8_t attribute;
    ColourDepth depth;
    TextStyle style;  // foreground, background, bold, reverse
  };
  using D = ColourDepth;
  const Case cases[] = {
      {0x07, D::kSixteen, {7, 0, false, false}},   // light grey on black
      {0x1E, D::kSixteen, {11, 4, false, false}},  // yellow on blue
      {0x61, D::kSixteen, {4, 3, false, false}},   // blue on brown
      {0x4F, D::kSixteen, {15, 1, false, false}},  // the error box: white on red
      {0xCE, D::kSixteen, {11, 9, false, false}},  // a bright background stays bright
      {0x07, D::kEight, {7, 0, false, false}},
      {0x1E, D::kEight, {3, 4, true, false}},  // a bright foreground is bold
      {0x4F, D::kEight, {7, 1, true, false}},
      {0xCE, D::kEight, {3, 1, true, false}},  // a bright background is dropped
      {0x8F, D::kEight, {7, 0, true, false}},
      {0x07, D::kMonochrome, {-1, -1, false, false}},
      {0x00, D::kMonochrome, {-1, -1, false, false}},
      {0x70, D::kMonochrome, {-1, -1, false, true}},  // a light background is reverse
      {0x71, D::kMonochrome, {-1, -1, false, true}},
      {0x61, D::kMonochrome, {-1, -1, false, true}},  // brown is lighter than blue
      {0x1E, D::kMonochrome, {-1, -1, true, false}},  // a bright foreground is bold
      {0x4F, D::kMonochrome, {-1, -1, true, false}},
      {0xF0, D::kMonochrome, {-1, -1, false, true}},
      {0x7F, D::kMonochrome, {-1, -1, true, false}},  // white stays lighter than light grey
      {0x78, D::kMonochrome, {-1, -1, true, true}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(StyleOf(c.attribute, c.depth), c.style)
        << "attribute " << int(c.attribute) << ", depth " << int(c.depth);
  }
}

}  // namespace
}  // namespace desk
