// The description reader: lines, tokens, comments, quotes, and tags with their values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fake_dv.h"
#include "menufile/description_reader.h"
#include "menufile/split_first_word.h"

namespace {

using fakes::FakeDv;

// One tag and value as the grammar sees them, with the line that holds the token.
struct Pair {
  // The tag comes back upper-cased and the value as written.
  std::string tag;
  std::string value;
  // The reader's LineNumber just after this pair was read.
  int line;
  bool operator==(const Pair& other) const {
    return tag == other.tag && value == other.value && line == other.line;
  }
};

// Lets gtest print pairs when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Pair& pair) {
  return out << "{\"" << pair.tag << "\", \"" << pair.value << "\", " << pair.line << "}";
}

template <uint16_t N>
std::string Text(const ShortString<N>& text) {
  return std::string(text.chars, text.length);
}

class Reader : public ::testing::Test {
 protected:
  Reader() { dos.onlyDos = true; }
  FakeDv dos;
  DescriptionReader reader;

  void Open(const std::string& content) {
    // The content becomes a file named MENU.MDF in the fake. The test stops at once if opening it
    // doesn't return 0.
    dos.files["MENU.MDF"].data = content;
    ASSERT_EQ(OpenDescription(reader, View("MENU.MDF")), 0);
  }

  // Every pair up to the end of the file.
  std::vector<Pair> ReadAll(const std::string& content) {
    Open(content);
    std::vector<Pair> pairs;
    // An empty tag marks the end of the file. The cap of 100 pairs ends the loop if that never
    // comes.
    for (ReadTagValue(reader); reader.Tag.length != 0 && pairs.size() < 100; ReadTagValue(reader))
      pairs.push_back({Text(reader.Tag), Text(reader.Value), reader.LineNumber});
    return pairs;
  }
};

using Pairs = std::vector<Pair>;

struct ReaderCase {
  const char* name;
  std::string content;
  Pairs pairs;
  int lines;  // LineNumber at the end of the file
};

TEST_F(Reader, CutsTokensIntoTagsAndValues) {
  const ReaderCase cases[] = {
      {"header", ":MENU\r\n", {{":MENU", "", 1}}, 1},
      {"quoted value keeps its apostrophes and blanks",
       "DESC='Word Processor'",
       {{"DESC", "'Word Processor'", 1}},
       1},
      {"tag upper-cased, value as written", "title=Main", {{"TITLE", "Main", 1}}, 1},
      {"only the first delimiter goes", "PARM=/X=1", {{"PARM", "/X=1", 1}}, 1},
      {"tag cut to 10 characters", "PARMPROMPTS=x", {{"PARMPROMPT", "x", 1}}, 1},
      {"line breaks separate like blanks",
       "ID=AB DESC=Editor\r\nID=AB\r\nDESC=Editor",
       {{"ID", "AB", 1}, {"DESC", "Editor", 1}, {"ID", "AB", 2}, {"DESC", "Editor", 3}},
       3},
      {"tab is no separator", "A\tB", {{"A\tB", "", 1}}, 1},
      {"unclosed quote runs to the end of the line",
       "DESC='Word Processor and more\r\nID=AB",
       {{"DESC", "'Word Processor and more", 1}, {"ID", "AB", 2}},
       2},
      {"first character never opens a quote", "'A B", {{"'A", "", 1}, {"B", "", 1}}, 1},
  };
  // LineNumber is checked after the read that returned the empty tag.
  for (const ReaderCase& c : cases) {
    EXPECT_EQ(ReadAll(c.content), c.pairs) << c.name;
    EXPECT_EQ(reader.LineNumber, c.lines) << c.name;
  }
}

TEST_F(Reader, SkipsCommentsAndCountsTheirLines) {
  const ReaderCase cases[] = {
      {"comment right before a token", "{comment}TITLE=X", {{"TITLE", "X", 1}}, 1},
      {"comment from line 3 to 5",
       ":MENU\r\nTITLE=A\r\n{ one\r\ntwo\r\nthree } ID=XY\r\n",
       {{":MENU", "", 1}, {"TITLE", "A", 2}, {"ID", "XY", 5}},
       5},
      {"comments do not nest", "{ one { two } three }", {{"THREE", "", 1}, {"}", "", 1}}, 1},
      {"brace inside a token is ordinary", "TITLE=A{B}", {{"TITLE", "A{B}", 1}}, 1},
      {"apostrophes in a comment mean nothing", "{ it's } X", {{"X", "", 1}}, 1},
      {"comment open at the end of the file", "A { never\r\nclosed", {{"A", "", 1}}, 2},
  };
  for (const ReaderCase& c : cases) {
    EXPECT_EQ(ReadAll(c.content), c.pairs) << c.name;
    EXPECT_EQ(reader.LineNumber, c.lines) << c.name;
  }
}

TEST_F(Reader, FileWithoutTokensEndsAtOnceAfterCountingItsLines) {
  // With no tokens, the first read already gives the empty tag, yet every line break has been
  // counted: 0 for an empty file, 5 and 3 for the others.
  const ReaderCase cases[] = {
      {"empty file", "", {}, 0},
      {"blanks, empty lines and comments", "   \r\n\r\n{ note }\r\n  { more\r\n }\r\n", {}, 5},
      {"Unix line ends", "\n\n{ note }\n", {}, 3},
  };
  for (const ReaderCase& c : cases) {
    EXPECT_EQ(ReadAll(c.content), c.pairs) << c.name;
    EXPECT_EQ(reader.LineNumber, c.lines) << c.name;
  }
}

TEST_F(Reader, EndOfFileRepeatsAnEmptyTag) {
  // The last line ends inside a comment that began on the line before.
  for (const char* content : {"ID=AB", "ID=AB { open\r\nstill } { again"}) {
    EXPECT_EQ(ReadAll(content), (Pairs{{"ID", "AB", 1}})) << content;
    // Once at the end, every further read gives an empty tag and an empty value.
    for (int i = 0; i < 3; ++i) {
      ReadTagValue(reader);
      EXPECT_EQ(Text(reader.Tag), "") << content;
      EXPECT_EQ(Text(reader.Value), "") << content;
    }
  }
}

TEST_F(Reader, LoneEqualsSignIsATagNotTheEndOfFile) {
  // A lone "=" is a token and so a tag. It doesn't turn into an empty tag, which would read as the
  // end of the file.
  EXPECT_EQ(ReadAll("TITLE = X\r\nID=AB"),
            (Pairs{{"TITLE", "", 1}, {"=", "", 1}, {"X", "", 1}, {"ID", "AB", 2}}));
  EXPECT_EQ(ReadAll("A ==="), (Pairs{{"A", "", 1}, {"===", "", 1}}));
}

TEST_F(Reader, LongTokenIsCutTo80Characters) {
  // 5 + 85 = 90 characters are cut to 80. DESC and the delimiter take 5, leaving 75 characters of
  // value.
  std::string token = "DESC=" + std::string(85, 'v');
  EXPECT_EQ(ReadAll(token + " ID=AB"), (Pairs{{"DESC", std::string(75, 'v'), 1}, {"ID", "AB", 1}}));
}

TEST_F(Reader, TokenTagAndLineAreCutExactlyAtTheirLimits) {
  const std::string a79(79, 'A'), a80(80, 'A');
  // The limits are 80 characters per token, 10 per tag and 255 per line. With 79 A's the delimiter
  // is the 80th character and the tag is still cut to 10. The quoted token keeps 6 + 74 = 80
  // characters.
  const ReaderCase cases[] = {
      {"token of 80 whole", "DESC=" + std::string(75, 'v'), {{"DESC", std::string(75, 'v'), 1}}, 1},
      {"token of 81 loses its last",
       "DESC=" + std::string(76, 'v'),
       {{"DESC", std::string(75, 'v'), 1}},
       1},
      {"delimiter as the 80th character ends the tag", a79 + "=X", {{"AAAAAAAAAA", "", 1}}, 1},
      {"delimiter as the 81st is cut off with the value", a80 + "=X", {{"AAAAAAAAAA", "", 1}}, 1},
      {"80 equals signs and more: the token is the tag",
       std::string(85, '=') + "X",
       {{"==========", "", 1}},
       1},
      {"quote closed after the 80th character",
       "DESC='" + std::string(80, 'q') + "' ID=AB",
       {{"DESC", "'" + std::string(74, 'q'), 1}, {"ID", "AB", 1}},
       1},
      {"tag of 10 whole", "abcdefghij=x", {{"ABCDEFGHIJ", "x", 1}}, 1},
      {"tag of 11 loses its last", "abcdefghijk=x", {{"ABCDEFGHIJ", "x", 1}}, 1},
      {"line of 255 whole",
       std::string(250, ' ') + "ABCDE\r\nNEXT",
       {{"ABCDE", "", 1}, {"NEXT", "", 2}},
       2},
      {"line of 256 loses its last",
       std::string(250, ' ') + "ABCDEF\r\nNEXT",
       {{"ABCDE", "", 1}, {"NEXT", "", 2}},
       2},
  };
  for (const ReaderCase& c : cases) {
    EXPECT_EQ(ReadAll(c.content), c.pairs) << c.name;
    EXPECT_EQ(reader.LineNumber, c.lines) << c.name;
  }
}

TEST_F(Reader, LongLineIsScannedOnlyTo255Characters) {
  // The token starting at 251 is cut at 255; the rest of the line is lost.
  std::string line = std::string(250, ' ') + "ABCDEFGHIJ" + std::string(30, ' ') + "LOST";
  // 250 blanks plus ABCDE reach 255 characters. FGHIJ, the blanks and LOST are past the limit.
  EXPECT_EQ(ReadAll(line + "\r\nNEXT"), (Pairs{{"ABCDE", "", 1}, {"NEXT", "", 2}}));
}

TEST_F(Reader, CtrlZEndsTheFile) {
  // Nothing after Ctrl-Z is read, and the line break after it is not counted, so LineNumber stays
  // 1.
  EXPECT_EQ(ReadAll("ID=AB\r\n\x1A ID=CD\r\n"), (Pairs{{"ID", "AB", 1}}));
  EXPECT_EQ(reader.LineNumber, 1);
}

TEST_F(Reader, LinesPastWhatSixteenBitsCountAreCountedOn) {
  std::string lines;
  for (int i = 0; i < 100000; ++i) lines += "\r\n";
  EXPECT_EQ(ReadAll(lines + "ID=AB"), (Pairs{{"ID", "AB", 100001}}));
}

TEST_F(Reader, UnixLineEndsReadAsDosOnes) {
  EXPECT_EQ(ReadAll(":ITEM\nID=AB\n\nDESC=Editor\n"),
            ReadAll(":ITEM\r\nID=AB\r\n\r\nDESC=Editor\r\n"));
  // Both readings count 4 lines; this checks the second.
  EXPECT_EQ(reader.LineNumber, 4);
}

TEST_F(Reader, OpenResetsAndKeepsTheFileName) {
  Open("ID=AB");
  EXPECT_EQ(Text(reader.FileName), "MENU.MDF");
  EXPECT_EQ(reader.LineNumber, 0);
  EXPECT_EQ(reader.Position, 32767);
  EXPECT_EQ(reader.CurrentLine.length, 0);
  ASSERT_EQ(dos.Opens().size(), 1u);
  EXPECT_EQ(dos.Opens()[0].mode, 0);
}

TEST_F(Reader, OpenFailureReturnsTheDosCode) {
  EXPECT_EQ(OpenDescription(reader, View("NOSUCH.MDF")), 2);
}

TEST_F(Reader, CloseClosesTheFile) {
  Open("ID=AB");
  CloseDescription(reader);
  EXPECT_EQ(dos.Closes(), 1);
}

struct SplitCase {
  std::string text;
  const CharSet* delimiters;
  std::string word;
  std::string rest;
};

TEST(SplitFirstWord, TakesTheFirstWordAndOneDelimiter) {
  // With TagDelimiters, leading delimiters are skipped and only the one delimiter after the word
  // goes: "TITLE==A" leaves "=A", and "==A B" gives A and B. With QuoteDelimiters an opening quote
  // is dropped and the word ends at the next quote, so "'It''s'" leaves "'s'".
  const SplitCase cases[] = {
      {"TITLE='My menu'", &TagDelimiters, "TITLE", "'My menu'"},
      {"PARM=/X=1", &TagDelimiters, "PARM", "/X=1"},
      {":MENU", &TagDelimiters, ":MENU", ""},
      {"TITLE==A", &TagDelimiters, "TITLE", "=A"},
      {"=", &TagDelimiters, "", ""},
      {"==A B", &TagDelimiters, "A", "B"},
      {"'My menu'", &QuoteDelimiters, "My menu", ""},
      {"Editor", &QuoteDelimiters, "Editor", ""},
      {"'It''s'", &QuoteDelimiters, "It", "'s'"},
      {"", &QuoteDelimiters, "", ""},
  };
  for (const SplitCase& c : cases) {
    TextView text{c.text.data(), uint16_t(c.text.size())};
    // SplitFirstWord returns the word and moves text on to the rest.
    TextView word = SplitFirstWord(text, *c.delimiters);
    EXPECT_EQ(std::string(word.chars, word.length), c.word) << c.text;
    EXPECT_EQ(std::string(text.chars, text.length), c.rest) << c.text;
  }
}

}  // namespace
