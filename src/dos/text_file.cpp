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
  uint16_t error = ReadFile(file.handle, file.buffer, sizeof file.buffer, countRead);
  if (error != 0) IoErrorStop(error);
  file.next = 0;
  file.count = countRead;
  file.physicalEnd = countRead == 0;
}

// The next character, not taken; only called when the file is not at its end.
char Peek(const TextFile& file) {
  return static_cast<char>(file.buffer[file.next]);
}

bool EndsLine(char c) {
  return c == CarriageReturn || c == LineFeed;
}

// Moves the line's characters that the buffer holds into line: up to a line end, a Ctrl-Z, the
// buffer's end or 255 characters. One call per buffer instead of one test per character.
void TakeCharacters(TextFile& file, ShortString<255>& line) {
  uint16_t next = file.next;
  uint8_t length = line.length;
  while (next < file.count && length < 255) {
    char c = static_cast<char>(file.buffer[next]);
    if (EndsLine(c) || c == CtrlZ) break;
    line.chars[length++] = c;
    ++next;
  }
  file.next = next;
  line.length = length;
}

}  // namespace

uint16_t OpenText(TextFile& file, TextView name) {
  file.next = 0;
  file.count = 0;
  file.physicalEnd = false;
  return OpenFile(name, OpenForReading, file.handle);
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
