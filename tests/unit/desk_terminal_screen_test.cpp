// The terminal front end's message for a terminal too small for the screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk/terminal/terminal_screen.h"

namespace desk {
namespace {

using Lines = std::vector<std::string>;

TEST(TooSmallMessage, NamesTheSizeAndWrapsItsWordsAtTheTerminalsWidth) {
  // At 79 columns the whole sentence fits on one line; at 60 only the size moves to a second line.
  EXPECT_EQ(TooSmallMessage(79, 25),
            Lines{"SKIPJACK needs a terminal of at least 80x25; this one is 79x25"});
  EXPECT_EQ(TooSmallMessage(60, 20),
            (Lines{"SKIPJACK needs a terminal of at least 80x25; this one is", "60x20"}));
  EXPECT_EQ(TooSmallMessage(20, 10),
            (Lines{"SKIPJACK needs a", "terminal of at least", "80x25; this one is", "20x10"}));
  // Words longer than the width are cut rather than split over lines, so "SKIPJACK" becomes
  // "SKIPJA" and "terminal" becomes "termin". Shorter words still share a line when they fit, as
  // "of at" does in 6 columns.
  EXPECT_EQ(TooSmallMessage(6, 3), (Lines{"SKIPJA", "needs", "a", "termin", "of at", "least",
                                          "80x25;", "this", "one is", "6x3"}));
}

}  // namespace
}  // namespace desk
