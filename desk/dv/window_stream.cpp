// The window stream interpreter: one small handler per command.
#include "desk/dv/window_stream.h"

#include <algorithm>

#include "desk/dv/field_table_home.h"
#include "formats/dv_api.h"

namespace desk {

using namespace dv_api;

namespace {

// The command bytes of a stream, read front to back, never past end; and what earlier commands
// of the stream leave for later ones.
struct Reader {
  const std::vector<std::uint8_t>& bytes;
  std::size_t position;
  std::size_t end;
  FieldTableHome& home;    // where the window's field tables live
  bool twoLetter = false;  // E5h: field entries of 8 bytes from here on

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

// The answer is the position C2h set, as the vendor's library reads it back with no adjustment.
bool PositionQuery(Window& w, Reader& r, StreamEffects& effects) {
  if (!r.has(2)) return false;
  effects.answers.push_back({r.position, std::uint8_t(w.row), std::uint8_t(w.column)});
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

// E5h s: style bits 5-4 = 01 make the field entries of the rest of the stream two-letter ones.
bool MenuStyle(Reader& r) {
  std::uint8_t style;
  if (!r.take(style)) return false;
  r.twoLetter = (style & 0x30) == 0x10;
  return true;
}

// FFh: the six header bytes, then as many entries as the header's first byte counts. The table
// stays where the stream has it: its home learns the offset, and its bytes are the ones last left
// there.
bool Fields(Window& w, Reader& r, StreamEffects& effects) {
  if (!r.has(kFieldHeaderSize)) return false;
  std::size_t size = kFieldHeaderSize + r.bytes[r.position] * EntrySize(r.twoLetter);
  if (!r.has(size)) return false;
  auto first = r.bytes.begin() + std::ptrdiff_t(r.position);
  std::vector<std::uint8_t> bytes(first, first + std::ptrdiff_t(size));
  w.fields = DecodeFieldTable(bytes, r.twoLetter);
  w.fields.lastLeft = std::move(bytes);
  r.home.place(w.fields, r.position);
  r.position += size;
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

// F4h f: the cursor to the start of fill-in field f, which becomes the current one (header byte
// 2). A number that names no fill-in field changes nothing.
bool CurrentField(Window& w, Reader& r) {
  std::uint8_t number;
  if (!r.take(number)) return false;
  r.home.reload(w.fields);
  if (const FieldEntry* field = NumberedField(w.fields, number, IsFillInField)) {
    w.fields.currentInput = number;
    SetCursor(w, field->firstRow, field->firstColumn);
  }
  r.home.store(w.fields);
  return true;
}

// FEh (selected and modified) and FDh (modified): the bits are cleared in every entry; the field
// pointed at stays.
bool ClearFieldBits(Window& w, Reader& r, std::uint8_t bits) {
  r.home.reload(w.fields);
  for (FieldEntry& entry : w.fields.entries) entry.type &= std::uint8_t(~bits);
  r.home.store(w.fields);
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
  if (command >= kBlanks && command < kCharacters) return Blanks(w, r, command);
  return command >= kCharacters && command <= kRunLast && Characters(w, r, command);
}

bool WindowCommand(Window& w, Reader& r, bool query, StreamEffects& effects) {
  std::uint8_t command;
  r.take(command);
  switch (command) {
    case kCursor:
      return Cursor(w, r);
    case kPosition:
      return query ? PositionQuery(w, r, effects) : Position(w, r);
    case kVisibleSize:
      return VisibleSize(w, r);
    case kOrigin:
      return Origin(w, r);
    case kVirtualSize:
      return BufferSize(w, r);
    case kFrameOn:
      return SetFrame(w, true);
    case kFrameOff:
      return SetFrame(w, false);
    case kLogicalAttributes:
      return SetLogical(w, true);
    case kPhysicalAttributes:
      return SetLogical(w, false);
    case kAttribute:
      return CurrentAttribute(w, r);
    case kMenuStyle:
      return MenuStyle(r);
    case kFields:
      return Fields(w, r, effects);
    case kClearModified:
      return ClearFieldBits(w, r, kModifiedBit);
    case kTitle:
      return Title(w, r);
    case kCurrentField:
      return CurrentField(w, r);
    case kClearSelected:
      return ClearFieldBits(w, r, kSelectedBit | kModifiedBit);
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
  o.forbidden |= std::uint32_t(1) << (command - kForbidFirst);
  return true;
}

bool SetupCommand(WindowOptions& o, Reader& r) {
  std::uint8_t command;
  r.take(command);
  switch (command) {
    case kAttach:
      return SetFlag(o.attached, true);
    case kDetach:
      return SetFlag(o.attached, false);
    case kMaximumSize:
      return MaximumSize(o, r);
    case kTopmost:
      return SetFlag(o.topmost, true);
    case kAlternateFields:
      return SetFlag(o.takesInput, true);
    case kStandardFields:
      return SetFlag(o.takesInput, false);
    default:
      return command >= kForbidFirst && command <= kForbidLast && Forbid(o, command);
  }
}

// An ESC followed by a byte below 20h, the stream's kind, starts a stream.
bool StartsStream(const std::vector<std::uint8_t>& data, std::size_t at) {
  return at + 1 < data.size() && data[at] == kStreamIntroducer && data[at + 1] < kKindLimit;
}

}  // namespace

std::vector<WritePart> SplitWrite(const std::vector<std::uint8_t>& data) {
  std::vector<WritePart> parts;
  std::size_t text = 0;  // where the text that runs up to the next stream began
  for (std::size_t at = 0; at < data.size();) {
    if (!StartsStream(data, at)) {
      ++at;
      continue;
    }
    if (at > text) parts.push_back({false, text, at - text});
    std::size_t size = data.size() - at;
    if (size >= kStreamHeaderSize)
      size = std::min(size, kStreamHeaderSize + (data[at + 2] | std::size_t(data[at + 3]) << 8));
    parts.push_back({true, at, size});
    text = at += size;
  }
  if (data.size() > text) parts.push_back({false, text, data.size() - text});
  return parts;
}

bool IsWindowStream(const std::vector<std::uint8_t>& data) {
  std::vector<WritePart> parts = SplitWrite(data);
  return parts.size() == 1 && parts[0].stream && parts[0].size >= kStreamHeaderSize;
}

StreamEffects InterpretStream(Window& window, const std::vector<std::uint8_t>& stream) {
  FieldTableHome nowhere;
  return InterpretStream(window, stream, nowhere);
}

StreamEffects InterpretStream(Window& window, const std::vector<std::uint8_t>& stream,
                              FieldTableHome& home) {
  StreamEffects effects;
  if (!StartsStream(stream, 0) || stream.size() < kStreamHeaderSize) return effects;
  std::size_t length = stream[2] | std::size_t(stream[3]) << 8;
  Reader reader{stream, kStreamHeaderSize, std::min(stream.size(), kStreamHeaderSize + length),
                home};
  std::uint8_t kind = stream[1];
  bool going = kind == kKindWindow || kind == kKindQuery || kind == kKindManager;
  while (going && reader.more()) {
    going = kind == kKindManager ? SetupCommand(window.options, reader)
                                 : WindowCommand(window, reader, kind == kKindQuery, effects);
  }
  return effects;
}

}  // namespace desk
