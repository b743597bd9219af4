// Text files read by lines over DOS reads.
#include "dos/text_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_dv.h"

namespace {

using fakes::ExitCodeOf;
using fakes::FakeDv;

class TextLines : public ::testing::Test {
 protected:
  TextLines() { dos.onlyDos = true; }
  FakeDv dos;

  // Every line of a file holding content, read until the end test says the file is used up.
  std::vector<std::string> LinesOf(const std::string& content) {
    dos.files["MENU.MDF"].data = content;
    TextFile file;
    // OpenText returns 0 on success and the DOS error code otherwise.
    EXPECT_EQ(OpenText(file, View("MENU.MDF")), 0);
    std::vector<std::string> lines;
    while (!AtEnd(file) && lines.size() < 100) {
      ShortString<255> line;
      ReadLine(file, line);
      lines.emplace_back(line.chars, line.length);
    }
    CloseText(file);
    return lines;
  }
};

using Lines = std::vector<std::string>;

struct LineCase {
  const char* name;
  std::string content;
  Lines lines;
};

TEST_F(TextLines, LinesEndAtCarriageReturnLineFeedOrBoth) {
  // CR, LF and CR LF each end one line, so LF followed by CR LF ends two lines. Ctrl-Z (1Ah) ends
  // the file, and whatever follows it is never read. The last two cases place a CR LF, and then a
  // whole line, where the case names say the read buffer ends.
  const LineCase cases[] = {
      {"empty file", "", {}},
      {"CR LF", "A\r\nB\r\n", {"A", "B"}},
      {"last line without line end", "A\r\nB", {"A", "B"}},
      {"LF alone, as written on Unix", "A\nB\n", {"A", "B"}},
      {"CR alone", "A\rB", {"A", "B"}},
      {"empty lines", "A\r\n\r\n\nB", {"A", "", "", "B"}},
      {"LF then CR LF are two line ends", "A\n\r\nB", {"A", "", "B"}},
      {"tab is an ordinary character", "A\tB\r\n", {"A\tB"}},
      {"Ctrl-Z ends the file", "A\r\nB\x1A\r\nC\r\n", {"A", "B"}},
      {"Ctrl-Z at a line start", "A\r\n\x1A", {"A"}},
      {"CR LF across the read buffer's end",
       std::string(127, 'x') + "\r\nB",
       {std::string(127, 'x'), "B"}},
      {"line across the read buffer's end",
       "A\r\n" + std::string(200, 'y') + "\x1A",
       {"A", std::string(200, 'y')}},
  };
  for (const LineCase& c : cases) EXPECT_EQ(LinesOf(c.content), c.lines) << c.name;
}

// A line keeps its first 255 characters, and the rest up to its line end is skipped; a line of
// exactly 255 characters ends normally.
TEST_F(TextLines, LongLineKeeps255CharactersAndLosesTheRest) {
  std::string first(255, 'a');
  EXPECT_EQ(LinesOf(first + std::string(45, 'b') + "\r\nNEXT\r\n"), (Lines{first, "NEXT"}));
  EXPECT_EQ(LinesOf(first + "\r\nNEXT"), (Lines{first, "NEXT"}));
}

// Mode 0 is the DOS open for reading only.
TEST_F(TextLines, OpensForReadingOnly) {
  LinesOf("A");
  ASSERT_EQ(dos.Opens().size(), 1u);
  EXPECT_EQ(dos.Opens()[0].name, "MENU.MDF");
  EXPECT_EQ(dos.Opens()[0].mode, 0);
}

TEST_F(TextLines, OpenFailureReturnsTheDosCode) {
  TextFile file;
  EXPECT_EQ(OpenText(file, View("NOSUCH.MDF")), 2);
}

// The error shows at the first read, which AtEnd makes: the program stops with the DOS code as its
// exit code and reports it on standard error.
TEST_F(TextLines, ReadFailureIsAnIoErrorStop) {
  dos.files["MENU.MDF"].data = "A\r\n";
  dos.files["MENU.MDF"].readError = 5;
  TextFile file;
  ASSERT_EQ(OpenText(file, View("MENU.MDF")), 0);
  EXPECT_EQ(ExitCodeOf([&] { AtEnd(file); }), 5);
  EXPECT_EQ(dos.standardError, "I/O error 5, program stopped.\r\n");
}

TEST_F(TextLines, CloseFailureIsAnIoErrorStop) {
  dos.files["MENU.MDF"].data = "A\r\n";
  TextFile file;
  ASSERT_EQ(OpenText(file, View("MENU.MDF")), 0);
  // The close error is set only after the open, so that only the close meets it.
  dos.files["MENU.MDF"].closeError = 6;
  EXPECT_EQ(ExitCodeOf([&] { CloseText(file); }), 6);
  EXPECT_EQ(dos.standardError, "I/O error 6, program stopped.\r\n");
}

}  // namespace
