// DOS text files read by lines, buffered over DOS reads.
#include "dos/text_file.h"

#include "dos/dos_file.h"
#include "dos/process.h"

namespace {

const char CarriageReturn = 0x0D;
const char LineFeed = 0x0A;
const char CtrlZ = 0x1A;

// Refills the buffer when it is used up; a read of nothing marks the physical end.
void Refill(TextFile& file) {
  if (file.next < file.count || file.physicalEnd) return;
  uint16_t countRead = 0;
  uint16_t error = ReadFile(file.handle, file.buffer, TextReadSize, countRead);
  if (error != 0) IoErrorStop(error);
  file.next = 0;
  file.count = countRead;
  file.buffer[countRead] = CarriageReturn;
  file.physicalEnd = countRead == 0;
}

// The next character, not taken; only called when the file is not at its end.
char Peek(const TextFile& file) {
  return static_cast<char>(file.buffer[file.next]);
}

bool EndsLine(char c) {
  return c == CarriageReturn || c == LineFeed;
}

// Ends a line's characters: a line end or a Ctrl-Z. All three are below the blank, so one test
// passes the characters of a line's text.
bool EndsCharacters(uint8_t c) {
  return c <= CtrlZ && (c == CarriageReturn || c == LineFeed || c == CtrlZ);
}

// Moves the line's characters that the buffer holds into line: up to a line end, a Ctrl-Z, the
// buffer's end or 255 characters. One call per buffer instead of one test per character, and one
// copy once the end is found. Characters past the 255th are left for the skip to the line's end.
void TakeCharacters(TextFile& file, ShortString<255>& line) {
  const uint8_t* first = file.buffer + file.next;
  const uint8_t* next = first;
  while (!EndsCharacters(*next)) ++next;
  uint16_t count = static_cast<uint16_t>(next - first);
  uint16_t room = static_cast<uint16_t>(255 - line.length);
  if (count > room) count = room;
  CopyChars(line.chars + line.length, reinterpret_cast<const char*>(first), count);
  line.length = static_cast<uint8_t>(line.length + count);
  file.next = static_cast<uint16_t>(file.next + count);
}

}  // namespace

uint16_t OpenText(TextFile& file, TextView name) {
  file.next = 0;
  file.count = 0;
  file.physicalEnd = false;
  return OpenFile(name, dos_api::kOpenForReading, file.handle);
}

bool AtEnd(TextFile& file) {
  Refill(file);
  return file.next >= file.count || Peek(file) == CtrlZ;
}

void ReadLine(TextFile& file, ShortString<255>& line) {
  line.length = 0;
  while (line.length < 255 && !AtEnd(file) && !EndsLine(Peek(file))) TakeCharacters(file, line);
  // The rest of a long line is lost; CR LF counts as one line end, a lone CR or LF as one too.
  while (!AtEnd(file)) {
    char c = static_cast<char>(file.buffer[file.next++]);
    if (c == LineFeed) return;
    if (c == CarriageReturn) {
      if (!AtEnd(file) && Peek(file) == LineFeed) ++file.next;
      return;
    }
  }
}

void CloseText(TextFile& file) {
  uint16_t error = CloseFile(file.handle);
  if (error != 0) IoErrorStop(error);
}
