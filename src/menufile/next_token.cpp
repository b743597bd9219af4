// The token layer of the description reader: blanks separate tokens, braces hold comments, and
// apostrophes make stretches in which blanks do not end a token.
#include "menufile/description_reader.h"

namespace {

const char Blank = ' ';
const char Apostrophe = '\'';
const char CommentOpen = '{';
const char CommentClose = '}';

// Moves p (0-based in CurrentLine) to where a token begins, reading lines as needed. False when
// the file is used up.
bool FindTokenStart(DescriptionReader& reader, uint16_t& p) {
  const char* chars = reader.CurrentLine.chars;
  bool inComment = false;
  for (;;) {
    uint16_t end = reader.CurrentLine.length;
    if (p >= end) {
      if (AtEnd(reader.TextFile)) return false;
      ReadNextLine(reader);
      p = 0;
    } else if (inComment) {
      // Moves one past the closing brace, or to the end: the comment goes on in the next line.
      while (p < end && chars[p] != CommentClose) ++p;
      if (p < end) {
        ++p;
        inComment = false;
      }
    } else {
      while (p < end && chars[p] == Blank) ++p;
      // The comment scan starts on the brace itself, which is no closing brace.
      if (p < end) {
        if (chars[p] != CommentOpen) return true;
        inComment = true;
      }
    }
  }
}

// The length of the token that begins at first and ends before a blank or at end. The token's
// first character never opens a quote; a quote without its partner runs to the end.
uint16_t TokenLength(const char* first, const char* end) {
  const char* q = first + 1;
  for (; q != end && *q != Blank; ++q) {
    if (*q != Apostrophe) continue;
    do ++q;
    while (q != end && *q != Apostrophe);
    if (q == end) break;
  }
  return static_cast<uint16_t>(q - first);
}

}  // namespace

TextView NextToken(DescriptionReader& reader) {
  // Position counts from 1, and starts far beyond any line.
  uint16_t p = static_cast<uint16_t>(reader.Position - 1);
  bool found = FindTokenStart(reader, p);
  // At the end p stays past the last line, so later calls find the end again at once instead of
  // scanning that line anew outside the comment it ended in.
  if (!found) {
    reader.Position = static_cast<int16_t>(p + 1);
    return TextView{reader.CurrentLine.chars, 0};
  }
  const char* first = reader.CurrentLine.chars + p;
  uint16_t length = TokenLength(first, reader.CurrentLine.chars + reader.CurrentLine.length);
  // Position goes to the blank that ended the token, or one past the line's end.
  reader.Position = static_cast<int16_t>(p + length + 1);
  return TextView{first, length};
}
