// dosrun's command line: options first, then the program and at most one argument.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tools/dosrun/options.h"

namespace {

using Words = std::vector<std::string>;

// Each case gives the words of the command line with the program name already removed. Options
// come first, and anything after the program is taken as its argument, even a word like "--x" that
// looks like an option.
TEST(DosrunOptions, AcceptedCommandLinesGiveTheirSettings) {
  struct Case {
    Words words;
    bool stopAtFirstRead;
    std::string report, profile, program, argument;
  };
  const Case cases[] = {
      {{"P.COM"}, false, "", "", "P.COM", ""},
      {{"P.COM", "MENU.MDF"}, false, "", "", "P.COM", "MENU.MDF"},
      {{"--stop-at-first-read", "P.COM", "M"}, true, "", "", "P.COM", "M"},
      {{"--report", "out.txt", "P.COM"}, false, "out.txt", "", "P.COM", ""},
      {{"--report", "r", "--stop-at-first-read", "P.COM", "--x"}, true, "r", "", "P.COM", "--x"},
      {{"--profile", "p", "--report", "r", "P.COM"}, false, "r", "p", "P.COM", ""},
  };
  for (const Case& c : cases) {
    dosrun::Options options;
    ASSERT_TRUE(dosrun::ParseOptions(c.words, options)) << c.words[0];
    // This checks the stop setting through stopAt, so a case that expects false passes for any
    // StopAt value other than kFirstKeyboardRead.
    EXPECT_EQ(options.stopAt == dosrun::StopAt::kFirstKeyboardRead, c.stopAtFirstRead);
    EXPECT_EQ(options.reportPath, c.report);
    EXPECT_EQ(options.profilePath, c.profile);
    EXPECT_EQ(options.program, c.program);
    EXPECT_EQ(options.argument, c.argument);
  }
}

TEST(DosrunOptions, MalformedCommandLinesAreRefused) {
  // These are refused: no program at all, an option with no value or an empty value, an unknown
  // option, and a second argument after the program.
  const Words cases[] = {
      {},
      {"--stop-at-first-read"},
      {"P.COM", "A", "B"},
      {"--report"},
      {"--report", "", "P.COM"},
      {"--verbose", "P.COM"},
      {"--profile"},
      {"--profile", "", "P.COM"},
  };
  for (const Words& words : cases) {
    dosrun::Options options;
    // The word count is streamed to tell the failing case apart; the empty command line shows 0.
    EXPECT_FALSE(dosrun::ParseOptions(words, options)) << words.size();
  }
}

}  // namespace
