// The own window as DESQview would open it from a program information file (DESK_DVP).
#include <gtest/gtest.h>

#include "desk/dv/own_window.h"
#include "dvp_image_builder.h"

namespace desk {
namespace {

namespace L = dvp_layout;

// Each case writes the four place and size bytes into a built image; the title and frame stay the
// same, and the visible and whole sizes always match.
TEST(OwnWindowFromImage, TitlePlaceAndSizeComeFromTheFile) {
  struct Case {
    const char* why;
    std::uint8_t row, column, rows, columns;  // EBh, ECh, 180h, 181h
    int windowRow, windowColumn, windowRows, windowColumns;
  };
  // In the last case, content of 5 by 20 at row 22, column 70 would put the frame's bottom at row
  // 27 and its right side at column 90. Moved back to 19, 59, they fall on row 24 and column 79,
  // the last ones of a 25 by 80 screen.
  const Case cases[] = {
      {"as the file gives them", 3, 40, 10, 30, 3, 40, 10, 30},
      {"no size given: the fixed size", 5, 6, 0, 0, 1, 1, 23, 78},
      {"a size larger than fits inside the frame: the fixed size", 1, 1, 25, 80, 1, 1, 23, 78},
      {"row and column 0: the frame kept on the screen", 0, 0, 5, 20, 1, 1, 5, 20},
      {"past the bottom right: moved back until the frame fits", 22, 70, 5, 20, 19, 59, 5, 20},
  };
  for (const Case& c : cases) {
    std::vector<std::uint8_t> image =
        dvp_test::ImageOf({"Office menu", "SKIPJACK.COM", ' ', "", ""});
    image[L::kWindowRow.offset] = c.row;
    image[L::kWindowColumn.offset] = c.column;
    image[L::kWindowRows.offset] = c.rows;
    image[L::kWindowColumns.offset] = c.columns;
    Window window = OwnWindowFromImage(image);
    EXPECT_EQ(window.title, "Office menu") << c.why;
    EXPECT_TRUE(window.framed) << c.why;
    EXPECT_EQ(window.row, c.windowRow) << c.why;
    EXPECT_EQ(window.column, c.windowColumn) << c.why;
    EXPECT_EQ(window.visibleRows, c.windowRows) << c.why;
    EXPECT_EQ(window.visibleColumns, c.windowColumns) << c.why;
    EXPECT_EQ(window.rows, c.windowRows) << c.why;
    EXPECT_EQ(window.columns, c.windowColumns) << c.why;
  }
}

TEST(OwnWindowFromImage, AShortFileGivesTheFixedWindowAtTheTopLeft) {
  // The image is 382 bytes long, so it ends before offsets 180h and 181h (384 and 385). With no
  // size given, the window gets the fixed 23 by 78 at row 1, column 1.
  Window window = OwnWindowFromImage(dvp_test::ImageOf({"Old", "A.COM", ' ', "", ""}, 382));
  EXPECT_EQ(window.title, "Old");
  EXPECT_EQ(window.row, 1);
  EXPECT_EQ(window.column, 1);
  EXPECT_EQ(window.visibleRows, 23);
  EXPECT_EQ(window.visibleColumns, 78);
}

}  // namespace
}  // namespace desk
