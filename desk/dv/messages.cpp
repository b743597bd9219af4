// The object messages, one small handler each.
#include "desk/dv/messages.h"

#include <algorithm>

#include "desk/dv/field_table_home.h"
#include "desk/dv/keyboard_read.h"
#include "desk/dv/window_stream.h"
#include "desk/guest/guest_bytes.h"
#include "formats/dv_api.h"

namespace desk {

namespace {

// The count parameters of a message, slot 1 first (the deepest was pushed first).
std::vector<std::uint32_t> PopParameters(Stack& stack, int count) {
  std::vector<std::uint32_t> slots(std::size_t(count), 0);
  for (int slot = count; slot >= 1; --slot) slots[std::size_t(slot - 1)] = stack.pop();
  return slots;
}

// A length parameter: the low 16 bits, signed.
std::int32_t Length(std::uint32_t slot) {
  return std::int16_t(slot & 0xFFFF);
}

std::string Quoted(const std::vector<std::uint8_t>& bytes) {
  return QuotedText(bytes.data(), bytes.size());
}

std::string Hex(const std::vector<std::uint8_t>& bytes) {
  return HexBytes(bytes.data(), bytes.size());
}

// " HH HH ..." or nothing for no bytes.
std::string SpacedHex(const std::vector<std::uint8_t>& bytes) {
  return bytes.empty() ? "" : " " + Hex(bytes);
}

void OwnObject(MessageParts& s, Stack& stack, const char* name, std::uint32_t handle) {
  s.trace.line(std::string(name) + " -> " + HexHandle(handle));
  stack.push(handle);
}

// The new window takes the colours of the window of the task that made it, the own window.
void NewWindow(MessageParts& s, Stack& stack, Memory& memory) {
  bool failed = s.faults.fails(FaultCall::kNewWindow).has_value();  // then no window is made
  std::vector<std::uint32_t> p = PopParameters(stack, 8);
  std::vector<std::uint8_t> title = ReadGuestBytes(memory, p[0], Length(p[1]));
  std::uint8_t rows = p[2] & 0xFF, columns = p[3] & 0xFF;
  Window window = MakeWindow(std::string(title.begin(), title.end()), rows, columns);
  if (const Window* creator = s.objects.window(kOwnWindowHandle)) TakeColours(window, *creator);
  std::uint32_t handle = failed ? kNilHandle : s.objects.addWindow(window);
  s.trace.line("newwindow " + Quoted(title) + " rows=" + HexByte(rows) +
               " cols=" + HexByte(columns) + " -> " + HexHandle(handle));
  stack.push(handle);
}

void NewKeyboard(MessageParts& s, Stack& stack) {
  bool failed = s.faults.fails(FaultCall::kNewKeyboard).has_value();  // then none is made
  OwnObject(s, stack, "newkeyboard", failed ? kNilHandle : s.objects.addKeyboard(Keyboard{}));
}

void Free(MessageParts& s, Stack& stack) {
  std::uint32_t handle = stack.pop();
  s.objects.free(handle);
  s.trace.line("free " + HexHandle(handle));
}

// A field-mode read works on the window's table in the caller's memory: taken afresh first,
// written back after. The read's data goes to the desk's area, where it stays until the next
// read.
ReadResult ReadFrom(MessageParts& s, Keyboard& keyboard, Memory& memory) {
  Window* window = s.objects.window(keyboard.window);
  if (!ReadsFields(window, keyboard.flags)) return ReadKeystroke(s.keys, s.display.dump);
  CallerMemoryTables tables(memory, s.trace, keyboard.window);
  tables.reload(window->fields);
  ReadResult result = ReadKeyboard(window, keyboard.flags, s.keys, s.display.dump);
  tables.store(window->fields);
  return result;
}

void Read(MessageParts& s, Stack& stack, Memory& memory) {
  std::uint32_t handle = stack.pop();
  Keyboard* keyboard = s.objects.keyboard(handle);
  bool failed = s.faults.fails(FaultCall::kReadKey).has_value();  // nothing, status 00h, at once
  ReadResult result;
  if (keyboard) {
    if (!failed) result = ReadFrom(s, *keyboard, memory);
    if (result.bytes.size() > kDeskAreaSize) result.bytes.resize(kDeskAreaSize);
    keyboard->status = result.status;
  }
  memory.write(memory.deskArea(), result.bytes.data(), result.bytes.size());
  s.trace.line("read " + HexHandle(handle) + " ->" + SpacedHex(result.bytes));
  stack.push(memory.deskArea());
  stack.push(std::uint32_t(result.bytes.size()));
}

// Interprets the stream at address; its query answers go into the caller's copy of it, and
// appended to answered.
void WriteStream(MessageParts& s, Memory& memory, std::uint32_t handle, std::uint32_t address,
                 const std::vector<std::uint8_t>& stream, std::string& answered) {
  Window* window = s.objects.window(handle);
  if (!window) return;
  CallerMemoryTables tables(memory, s.trace, handle, address);
  StreamEffects effects = InterpretStream(*window, stream, tables);
  for (const QueryAnswer& answer : effects.answers) {
    std::uint8_t bytes[2] = {answer.row, answer.column};
    memory.write(FarPlus(address, std::uint32_t(answer.offset)), bytes, 2);
    answered += " " + HexBytes(bytes, 2);
  }
}

// Text and window streams, in the order the write has them. It leaves no result: only E6h,
// which the desk does not serve, would leave a window's handle. A write that is one stream
// traces as `stream`, any other as `write`.
void Write(MessageParts& s, Stack& stack, Memory& memory) {
  std::uint32_t handle = stack.pop();
  std::vector<std::uint32_t> p = PopParameters(stack, 2);
  std::vector<std::uint8_t> data = ReadGuestBytes(memory, p[0], Length(p[1]));
  std::string answered;
  for (const WritePart& part : SplitWrite(data)) {
    auto first = data.begin() + std::ptrdiff_t(part.offset);
    std::vector<std::uint8_t> bytes(first, first + std::ptrdiff_t(part.size));
    if (part.stream) {
      WriteStream(s, memory, handle, FarPlus(p[0], std::uint32_t(part.offset)), bytes, answered);
    } else if (Window* window = s.objects.window(handle)) {
      WriteText(*window, bytes.data(), bytes.size());
    }
  }
  if (!s.trace.enabled()) return;  // the lines are built only for a trace: menu streams are long
  std::string line = IsWindowStream(data) ? "stream " + HexHandle(handle) + " " + Hex(data)
                                          : "write " + HexHandle(handle) + " " + Quoted(data);
  s.trace.line(line + (answered.empty() ? "" : " ->" + answered));
}

void WriteAttributes(MessageParts& s, Stack& stack, Memory& memory, std::uint32_t handle) {
  std::vector<std::uint32_t> p = PopParameters(stack, 4);
  std::vector<std::uint8_t> text = ReadGuestBytes(memory, p[0], Length(p[1]));
  std::vector<std::uint8_t> attributes = ReadGuestBytes(memory, p[2], Length(p[3]));
  if (Window* window = s.objects.window(handle)) {
    WriteWithAttributes(*window, text.data(), text.size(), attributes.data(), attributes.size());
  }
  if (s.trace.enabled()) {  // a line of the menu each, text and attributes
    s.trace.line("writeattr " + HexHandle(handle) + " " + Quoted(text) + SpacedHex(attributes));
  }
}

void AddFlags(MessageParts& s, Stack& stack, std::uint32_t handle) {
  std::uint8_t value = stack.pop() & 0xFF;
  if (Keyboard* keyboard = s.objects.keyboard(handle)) keyboard->flags |= value;
  s.trace.line("addflags " + HexHandle(handle) + " " + HexByte(value));
}

// ADDTO (0Ah) writes with attributes to a window (one that is or was a window: the parameter
// count must not depend on whether it is still alive) and adds flags to anything else.
void AddTo(MessageParts& s, Stack& stack, Memory& memory) {
  std::uint32_t handle = stack.pop();
  if (s.objects.wasWindow(handle)) return WriteAttributes(s, stack, memory, handle);
  AddFlags(s, stack, handle);
}

void RemoveFlags(MessageParts& s, Stack& stack) {
  std::uint32_t handle = stack.pop();
  std::uint16_t value = stack.pop() & 0xFFFF;
  if (Keyboard* keyboard = s.objects.keyboard(handle)) keyboard->flags &= std::uint16_t(~value);
  s.trace.line("removeflags " + HexHandle(handle) + " " + HexWord(value));
}

void Attach(MessageParts& s, Stack& stack) {
  std::uint32_t handle = stack.pop();
  std::uint32_t window = stack.pop();
  if (Keyboard* keyboard = s.objects.keyboard(handle)) keyboard->window = window;
  s.trace.line("attach " + HexHandle(handle) + " " + HexHandle(window));
}

void Clear(MessageParts& s, Stack& stack) {
  std::uint32_t handle = stack.pop();
  if (Window* window = s.objects.window(handle)) ClearWindow(*window);
  s.trace.line("clear " + HexHandle(handle));
}

void Status(MessageParts& s, Stack& stack) {
  std::uint32_t handle = stack.pop();
  Keyboard* keyboard = s.objects.keyboard(handle);
  std::uint8_t status = keyboard ? keyboard->status : 0;
  s.trace.line("status " + HexHandle(handle) + " -> " + HexByte(status));
  stack.push(status);
}

// The screen is composed afresh whenever it is shown: on a terminal the window is on screen as
// built from here on.
void Redraw(MessageParts& s, Stack& stack) {
  s.trace.line("redraw " + HexHandle(stack.pop()));
  s.display.show();
}

}  // namespace

void ServeMessage(MessageParts& s, Registers& regs, Stack& stack, Memory& memory) {
  using namespace dv_api;
  switch (regs.BX) {  // BH message, BL selector
    case MessageBx(kMessageHandle, kSelectorOwnWindow):
      return OwnObject(s, stack, "ownwindow", kOwnWindowHandle);
    case MessageBx(kMessageHandle, kSelectorOwnKeyboard):
      return OwnObject(s, stack, "ownkeyboard", kOwnKeyboardHandle);
    case MessageBx(kMessageNew, kSelectorWindow):
      return NewWindow(s, stack, memory);
    case MessageBx(kMessageNew, kSelectorKeyboard):
      return NewKeyboard(s, stack);
    case MessageBx(kMessageFree, kSelectorHandle):
      return Free(s, stack);
    case MessageBx(kMessageRead, kSelectorHandle):
      return Read(s, stack, memory);
    case MessageBx(kMessageWrite, kSelectorHandle):
      return Write(s, stack, memory);
    case MessageBx(kMessageAddTo, kSelectorHandle):
      return AddTo(s, stack, memory);
    case MessageBx(kMessageSubFrom, kSelectorHandle):
      return RemoveFlags(s, stack);
    case MessageBx(kMessageOpen, kSelectorHandle):
      return Attach(s, stack);
    case MessageBx(kMessageErase, kSelectorHandle):
      return Clear(s, stack);
    case MessageBx(kMessageStatus, kSelectorHandle):
      return Status(s, stack);
    case MessageBx(kMessageRedraw, kSelectorHandle):
      return Redraw(s, stack);
    default:
      return TraceUnknownCall(s.trace, kInterrupt, regs.AX);
  }
}

}  // namespace desk
