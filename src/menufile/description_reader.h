// The description file read as a stream of tags and values, one line and one token at a time.
#ifndef SKIPJACK_MENUFILE_DESCRIPTION_READER_H
#define SKIPJACK_MENUFILE_DESCRIPTION_READER_H

#include <stddef.h>
#include <stdint.h>

#include "dos/text_file.h"
#include "util/short_string.h"

// The state of one load of the description file.
struct DescriptionReader {
  ShortString<80> Value;     // the latest token after its tag and the tag's one delimiter
  ShortString<10> Tag;       // the latest token's tag, upper-cased; empty only at end of file
  ShortString<63> FileName;  // as given on the command line
  ::TextFile TextFile;       // the description file, open for reading
  ShortString<255> CurrentLine;
  int16_t Position;  // 1-based; past the line's end when the line is used up
  // Lines read so far: the line of the latest token. 32 bits, as a file of a megabyte holds
  // half a million lines, and an error box must name the right one.
  int32_t LineNumber;
};

// Resets the reader and opens the named file for reading. Returns 0 or the DOS error code.
uint16_t OpenDescription(DescriptionReader& reader, TextView fileName);

// Closes the file; a failure is an I/O-error stop.
void CloseDescription(DescriptionReader& reader);

// Reads the next line into CurrentLine and counts it.
void ReadNextLine(DescriptionReader& reader);

// The next token, apostrophes included: a view of its characters in CurrentLine, good until the
// next line is read. Empty only when the file is used up.
TextView NextToken(DescriptionReader& reader);

// Reads the next token into Tag and Value.
void ReadTagValue(DescriptionReader& reader);

// True when the latest tag is the given one (an upper-case literal). The grammar asks this for
// every tag it knows, so the lengths, known at compile time, are compared first.
template <size_t N>
inline bool TagIs(const DescriptionReader& reader, const char (&tag)[N]) {
  if (reader.Tag.length != N - 1) return false;
  for (uint8_t i = 0; i < N - 1; ++i)
    if (tag[i] != reader.Tag.chars[i]) return false;
  return true;
}

#endif
