// The token layer of the description reader: blanks separate tokens, braces hold comments, and
// apostrophes make stretches in which blanks do not end a token.
#include "menufile/description_reader.h"

namespace {

const char Blank = ' ';
const char Apostrophe = '\'';
const char CommentOpen = '{';
const char CommentClose = '}';

// The character at the 1-based position p of the current line.
char At(const DescriptionReader& reader, int16_t p) {
  return reader.CurrentLine.chars[p - 1];
}

bool PastEnd(const DescriptionReader& reader, int16_t p) {
  return p > reader.CurrentLine.length;
}

// Moves p one past the closing brace; returns false when the line ends first.
bool SkipComment(const DescriptionReader& reader, int16_t& p) {
  while (!PastEnd(reader, p) && At(reader, p) != CommentClose) ++p;
  if (PastEnd(reader, p)) return false;
  ++p;
  return true;
}

// Moves p to where a token begins, reading lines as needed. False when the file is used up.
bool FindTokenStart(DescriptionReader& reader, int16_t& p) {
  bool inComment = false;
  for (;;) {
    if (PastEnd(reader, p)) {
      if (AtEnd(reader.TextFile)) return false;
      ReadNextLine(reader);
      p = 1;
    } else if (inComment) {
      inComment = !SkipComment(reader, p);
    } else {
      while (!PastEnd(reader, p) && At(reader, p) == Blank) ++p;
      if (PastEnd(reader, p)) continue;
      // The comment scan starts on the brace itself, which is no closing brace.
      if (At(reader, p) == CommentOpen)
        inComment = true;
      else
        return true;
    }
  }
}

}  // namespace

void NextToken(DescriptionReader& reader, ShortString<255>& token) {
  token.length = 0;
  int16_t p = reader.Position;
  bool found = FindTokenStart(reader, p);
  // At the end p stays past the last line, so later calls find the end again at once instead of
  // scanning that line anew outside the comment it ended in.
  reader.Position = p;
  if (!found) return;
  // The token's first character never switches the quote state.
  int16_t q = p + 1;
  bool quoted = false;
  while (!PastEnd(reader, q) && (quoted || At(reader, q) != Blank)) {
    if (At(reader, q) == Apostrophe) quoted = !quoted;
    ++q;
  }
  reader.Position = q;
  Assign(token, TextView{reader.CurrentLine.chars + p - 1, static_cast<uint16_t>(q - p)});
}
