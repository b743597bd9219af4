// The window stream interpreter: one small handler per command.
#include "desk/window_stream.h"

#include <algorithm>

namespace desk {

namespace {

// The command bytes of a stream, read front to back, never past end.
struct Reader {
  const std::vector<std::uint8_t>& bytes;
  std::size_t position;
  std::size_t end;

  bool more() const { return position < end; }
  bool take(std::uint8_t& value) {
    if (position >= end) return false;
    value = bytes[position++];
    return true;
  }
  bool take(std::uint8_t& a, std::uint8_t& b) { return take(a) && take(b); }
  bool has(std::size_t count) const { return end - position >= count; }
};

bool Cursor(Window& w, Reader& r) {
  std::uint8_t row, column;
  if (!r.take(row, column)) return false;
  SetCursor(w, row, column);
  return true;
}

bool Position(Window& w, Reader& r) {
  std::uint8_t row, column;
  if (!r.take(row, column)) return false;
  w.row = row;
  w.column = column;
  return true;
}

// The answer counts from 1, so the caller's "row - 1, column - 1" keeps the window in place.
bool PositionQuery(Window& w, Reader& r, StreamEffects& effects) {
  if (!r.has(2)) return false;
  effects.answers.push_back({r.position, std::uint8_t(w.row + 1), std::uint8_t(w.column + 1)});
  r.position += 2;
  return true;
}

// C5h: the virtual screen, whose contents are undefined afterwards: the desk blanks it.
bool BufferSize(Window& w, Reader& r) {
  std::uint8_t rows, columns;
  if (!r.take(rows, columns)) return false;
  SetBufferSize(w, rows, columns);
  return true;
}

bool Origin(Window& w, Reader& r) {
  std::uint8_t row, column;
  if (!r.take(row, column)) return false;
  w.originRow = row;
  w.originColumn = column;
  return true;
}

// C3h: the physical size, the part of the virtual screen shown; the contents stay.
bool VisibleSize(Window& w, Reader& r) {
  std::uint8_t rows, columns;
  if (!r.take(rows, columns)) return false;
  w.visibleRows = rows;
  w.visibleColumns = columns;
  return true;
}

bool SetFrame(Window& w, bool on) {
  w.framed = on;
  return true;
}

bool SetLogical(Window& w, bool on) {
  w.logicalAttributes = on;
  return true;
}

bool CurrentAttribute(Window& w, Reader& r) {
  return r.take(w.attribute);
}

FieldEntry TakeEntry(Reader& r) {
  FieldEntry e;
  r.take(e.firstRow, e.firstColumn);
  r.take(e.lastRow, e.lastColumn);
  r.take(e.type);
  r.take(e.byte6, e.byte7);
  r.take(e.byte8);
  return e;
}

// E5h, two bytes, count, mode, two bytes, highlight, normal, then count entries of 8 bytes.
bool Fields(Window& w, Reader& r, StreamEffects& effects) {
  if (!r.has(8)) return false;
  const std::uint8_t* head = &r.bytes[r.position];
  std::uint8_t count = head[2];
  if (!r.has(8 + 8 * std::size_t(count))) return false;
  FieldTable table;
  table.mode = head[3];
  table.highlightAttribute = head[6];
  table.normalAttribute = head[7];
  r.position += 8;
  for (int i = 0; i < count; ++i) table.entries.push_back(TakeEntry(r));
  w.fields = table;
  w.selected = FirstItemField(w.fields);
  effects.fieldTable = true;
  return true;
}

bool Title(Window& w, Reader& r) {
  std::uint8_t length;
  if (!r.take(length) || !r.has(length)) return false;
  auto first = r.bytes.begin() + std::ptrdiff_t(r.position);
  w.title.assign(first, first + length);
  r.position += length;
  return true;
}

bool CurrentField(Window& w, Reader& r) {
  return r.take(w.currentField);
}

bool ResetSelection(Window& w) {
  w.selected = FirstItemField(w.fields);
  return true;
}

// 90h to 9Fh: the count's high three bits are in the command, its low eight in the next byte;
// 0 stands for 800h.
int RunCount(std::uint8_t command, std::uint8_t low) {
  int count = (command & 0x07) << 8 | low;
  return count == 0 ? 0x800 : count;
}

// 90h to 97h, n, a: blanks in attribute a.
bool Blanks(Window& w, Reader& r, std::uint8_t command) {
  std::uint8_t low, attribute;
  if (!r.take(low, attribute)) return false;
  WriteBlanks(w, RunCount(command, low), attribute);
  return true;
}

// 98h to 9Fh, n, then the characters to show.
bool Characters(Window& w, Reader& r, std::uint8_t command) {
  std::uint8_t low;
  if (!r.take(low)) return false;
  std::size_t count = std::size_t(RunCount(command, low));
  if (!r.has(count)) return false;
  ShowCharacters(w, &r.bytes[r.position], count);
  r.position += count;
  return true;
}

bool Run(Window& w, Reader& r, std::uint8_t command) {
  if (command >= 0x90 && command <= 0x97) return Blanks(w, r, command);
  return command >= 0x98 && command <= 0x9F && Characters(w, r, command);
}

bool WindowCommand(Window& w, Reader& r, bool query, StreamEffects& effects) {
  std::uint8_t command;
  r.take(command);
  switch (command) {
    case 0xC0:
      return Cursor(w, r);
    case 0xC2:
      return query ? PositionQuery(w, r, effects) : Position(w, r);
    case 0xC3:
      return VisibleSize(w, r);
    case 0xC4:
      return Origin(w, r);
    case 0xC5:
      return BufferSize(w, r);
    case 0xD6:
      return SetFrame(w, true);
    case 0xD7:
      return SetFrame(w, false);
    case 0xDA:
      return SetLogical(w, true);
    case 0xDB:
      return SetLogical(w, false);
    case 0xE2:
      return CurrentAttribute(w, r);
    case 0xE5:
      return Fields(w, r, effects);
    case 0xEF:
      return Title(w, r);
    case 0xF4:
      return CurrentField(w, r);
    case 0xFE:
      return ResetSelection(w);
    default:
      return Run(w, r, command);
  }
}

bool MaximumSize(WindowOptions& o, Reader& r) {
  return r.take(o.maxRows, o.maxColumns);
}

bool SetFlag(bool& flag, bool on) {
  flag = on;
  return true;
}

// 20h to 33h forbid the user action 00h to 13h.
bool Forbid(WindowOptions& o, std::uint8_t command) {
  o.forbidden |= std::uint32_t(1) << (command - 0x20);
  return true;
}

bool SetupCommand(WindowOptions& o, Reader& r) {
  std::uint8_t command;
  r.take(command);
  switch (command) {
    case 0x84:
      return SetFlag(o.attached, true);
    case 0x85:
      return SetFlag(o.attached, false);
    case 0x89:
      return MaximumSize(o, r);
    case 0xC2:
      return SetFlag(o.topmost, true);
    case 0xBD:
      return SetFlag(o.takesInput, true);
    case 0xBC:
      return SetFlag(o.takesInput, false);
    default:
      return command >= 0x20 && command <= 0x33 && Forbid(o, command);
  }
}

}  // namespace

bool IsWindowStream(const std::vector<std::uint8_t>& data) {
  return data.size() >= 4 && data[0] == 0x1B;
}

StreamEffects InterpretStream(Window& window, const std::vector<std::uint8_t>& stream) {
  StreamEffects effects;
  if (!IsWindowStream(stream)) return effects;
  std::size_t length = stream[2] | std::size_t(stream[3]) << 8;
  Reader reader{stream, 4, std::min(stream.size(), 4 + length)};
  std::uint8_t kind = stream[1];
  bool going = kind == 0x00 || kind == 0x01 || kind == 0x10;
  while (going && reader.more()) {
    going = kind == 0x10 ? SetupCommand(window.options, reader)
                         : WindowCommand(window, reader, kind == 0x01, effects);
  }
  return effects;
}

}  // namespace desk
