// The trace: its number and text formats, and the lines it writes to its file.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "desk/core/trace.h"
#include "desk_temp_folder.h"

namespace desk {
namespace {

// Lets each case give its bytes as a vector, passing the vector's data and size to QuotedText.
std::string Quote(const std::vector<std::uint8_t>& bytes) {
  return QuotedText(bytes.data(), bytes.size());
}

// Bytes always take two digits, words four and handles eight, with leading zeros kept, as
// 0000000Ah shows.
TEST(TraceFormat, NumbersAreUpperCaseHexOfFixedWidth) {
  EXPECT_EQ(HexByte(0x00), "00");
  EXPECT_EQ(HexByte(0xAF), "AF");
  EXPECT_EQ(HexWord(0x0201), "0201");
  EXPECT_EQ(HexWord(0xFFFF), "FFFF");
  EXPECT_EQ(HexHandle(0x20100000), "20100000");
  EXPECT_EQ(HexHandle(0x0000000A), "0000000A");
}

// The count limits how many bytes are formatted. A count of 1 gives one pair with no trailing
// blank, and 0 gives an empty string.
TEST(TraceFormat, ByteStringsAreHexPairsSeparatedByBlanks) {
  const std::uint8_t stream[] = {0x1B, 0x00, 0x01, 0x00, 0xFE};
  EXPECT_EQ(HexBytes(stream, 5), "1B 00 01 00 FE");
  EXPECT_EQ(HexBytes(stream, 1), "1B");
  EXPECT_EQ(HexBytes(stream, 0), "");
}

// Bytes from blank to '~' stand as they are, and quote and backslash get a backslash before them.
// CR and LF get their C escapes. Every other byte, tab and 7Fh and above included, becomes \x with
// two upper-case hex digits.
TEST(TraceFormat, TextsAreQuotedWithEscapes) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    std::string quoted;
  };
  const Case cases[] = {
      {{}, R"("")"},
      {{'A', ' ', 'z', '~'}, R"("A z~")"},
      {{'"'}, R"("\"")"},
      {{'\\'}, R"("\\")"},
      {{'\r', '\n', ' '}, R"("\r\n ")"},
      {{0x00, 0x09, 0x1B, 0x1F}, R"("\x00\x09\x1B\x1F")"},
      {{0x7F, 0x80, 0xDB, 0xFF}, R"("\x7F\x80\xDB\xFF")"},
  };
  for (const Case& c : cases) EXPECT_EQ(Quote(c.bytes), c.quoted);
}

TEST(Trace, WritesEachLineWithALineFeedAtOnce) {
  TempFolder folder;
  Trace trace(folder.at("out.trace"));
  EXPECT_TRUE(trace.enabled());
  trace.line("version 0201");
  // Flushed line by line: a run that is killed keeps every line written so far.
  EXPECT_EQ(folder.readFile("out.trace"), "version 0201\n");
  trace.line("exit 00");
  trace.close();
  EXPECT_FALSE(trace.enabled());
  EXPECT_EQ(folder.readFile("out.trace"), "version 0201\nexit 00\n");
}

TEST(Trace, EmptyPathWritesNothing) {
  // An empty path switches the trace off, and line and close must still be callable with no file
  // behind them.
  Trace trace("");
  EXPECT_FALSE(trace.enabled());
  trace.line("version 0201");
  trace.close();
}

TEST(Trace, UnwritablePathIsReportedWithThePath) {
  TempFolder folder;
  // The folder "missing" does not exist, so the constructor must throw, and its message must
  // contain the full path.
  std::string path = folder.at("missing/out.trace");
  try {
    Trace trace(path);
    FAIL() << "no error for " << path;
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace desk
