// The object messages, one small handler each.
#include "desk/messages.h"

#include <algorithm>

#include "desk/guest_bytes.h"
#include "desk/keyboard_read.h"
#include "desk/window_stream.h"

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

void OwnObject(DeskState& s, Stack& stack, const char* name, std::uint32_t handle) {
  s.trace.line(std::string(name) + " -> " + HexHandle(handle));
  stack.push(handle);
}

// The new window takes the colours of the window of the task that made it, the own window.
void NewWindow(DeskState& s, Stack& stack, Memory& memory) {
  std::vector<std::uint32_t> p = PopParameters(stack, 8);
  std::vector<std::uint8_t> title = ReadGuestBytes(memory, p[0], Length(p[1]));
  std::uint8_t rows = p[2] & 0xFF, columns = p[3] & 0xFF;
  Window window = MakeWindow(std::string(title.begin(), title.end()), rows, columns);
  if (const Window* creator = s.objects.window(kOwnWindowHandle)) TakeColours(window, *creator);
  std::uint32_t handle = s.objects.addWindow(window);
  s.trace.line("newwindow " + Quoted(title) + " rows=" + HexByte(rows) +
               " cols=" + HexByte(columns) + " -> " + HexHandle(handle));
  stack.push(handle);
}

void NewKeyboard(DeskState& s, Stack& stack) {
  OwnObject(s, stack, "newkeyboard", s.objects.addKeyboard(Keyboard{}));
}

void Free(DeskState& s, Stack& stack) {
  std::uint32_t handle = stack.pop();
  s.objects.free(handle);
  s.trace.line("free " + HexHandle(handle));
}

// The read's data goes to the desk's area, where it stays until the next read.
void Read(DeskState& s, Stack& stack, Memory& memory) {
  std::uint32_t handle = stack.pop();
  Keyboard* keyboard = s.objects.keyboard(handle);
  ReadResult result;
  if (keyboard) {
    Window* window = s.objects.window(keyboard->window);
    result = ReadKeyboard(window, *s.keys, [&s] { DumpScreen(s); });
    if (result.bytes.size() > kDeskAreaSize) result.bytes.resize(kDeskAreaSize);
    keyboard->status = result.status;
  }
  memory.write(memory.deskArea(), result.bytes.data(), result.bytes.size());
  s.trace.line("read " + HexHandle(handle) + " ->" + SpacedHex(result.bytes));
  stack.push(memory.deskArea());
  stack.push(std::uint32_t(result.bytes.size()));
}

void WriteStream(DeskState& s, Stack& stack, Memory& memory, std::uint32_t handle,
                 std::uint32_t address, const std::vector<std::uint8_t>& stream) {
  Window* window = s.objects.window(handle);
  StreamEffects effects = window ? InterpretStream(*window, stream) : StreamEffects{};
  std::string line;  // built only for a trace: the streams that build a menu are long
  if (s.trace.enabled()) line = "stream " + HexHandle(handle) + " " + Hex(stream);
  if (!effects.answers.empty()) line += " ->";
  for (const QueryAnswer& answer : effects.answers) {
    std::uint8_t bytes[2] = {answer.row, answer.column};
    memory.write(FarPlus(address, std::uint32_t(answer.offset)), bytes, 2);
    line += " " + HexBytes(bytes, 2);
  }
  s.trace.line(line);
  if (effects.fieldTable) stack.push(handle);
}

void Write(DeskState& s, Stack& stack, Memory& memory) {
  std::uint32_t handle = stack.pop();
  std::vector<std::uint32_t> p = PopParameters(stack, 2);
  std::vector<std::uint8_t> data = ReadGuestBytes(memory, p[0], Length(p[1]));
  if (IsWindowStream(data)) return WriteStream(s, stack, memory, handle, p[0], data);
  if (Window* window = s.objects.window(handle)) WriteText(*window, data.data(), data.size());
  if (s.trace.enabled()) s.trace.line("write " + HexHandle(handle) + " " + Quoted(data));
}

void WriteAttributes(DeskState& s, Stack& stack, Memory& memory, std::uint32_t handle) {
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

void AddFlags(DeskState& s, Stack& stack, std::uint32_t handle) {
  std::uint8_t value = stack.pop() & 0xFF;
  if (Keyboard* keyboard = s.objects.keyboard(handle)) keyboard->flags |= value;
  s.trace.line("addflags " + HexHandle(handle) + " " + HexByte(value));
}

// Message 0Ah writes with attributes to a window (one that is or was a window: the parameter
// count must not depend on whether it is still alive) and adds flags to anything else.
void MessageTen(DeskState& s, Stack& stack, Memory& memory) {
  std::uint32_t handle = stack.pop();
  if (s.objects.wasWindow(handle)) return WriteAttributes(s, stack, memory, handle);
  AddFlags(s, stack, handle);
}

void RemoveFlags(DeskState& s, Stack& stack) {
  std::uint32_t handle = stack.pop();
  std::uint16_t value = stack.pop() & 0xFFFF;
  if (Keyboard* keyboard = s.objects.keyboard(handle)) keyboard->flags &= std::uint16_t(~value);
  s.trace.line("removeflags " + HexHandle(handle) + " " + HexWord(value));
}

void Attach(DeskState& s, Stack& stack) {
  std::uint32_t handle = stack.pop();
  std::uint32_t window = stack.pop();
  if (Keyboard* keyboard = s.objects.keyboard(handle)) keyboard->window = window;
  s.trace.line("attach " + HexHandle(handle) + " " + HexHandle(window));
}

void Clear(DeskState& s, Stack& stack) {
  std::uint32_t handle = stack.pop();
  if (Window* window = s.objects.window(handle)) ClearWindow(*window);
  s.trace.line("clear " + HexHandle(handle));
}

void Status(DeskState& s, Stack& stack) {
  std::uint32_t handle = stack.pop();
  Keyboard* keyboard = s.objects.keyboard(handle);
  std::uint8_t status = keyboard ? keyboard->status : 0;
  s.trace.line("status " + HexHandle(handle) + " -> " + HexByte(status));
  stack.push(status);
}

// The screen is composed afresh whenever it is shown: on a terminal the window is on screen as
// built from here on.
void Redraw(DeskState& s, Stack& stack) {
  s.trace.line("redraw " + HexHandle(stack.pop()));
  ShowScreen(s);
}

}  // namespace

void ServeMessage(DeskState& s, Registers& regs, Stack& stack, Memory& memory) {
  switch (regs.bx) {  // BH message, BL selector
    case 0x0001:
      return OwnObject(s, stack, "ownwindow", kOwnWindowHandle);
    case 0x0005:
      return OwnObject(s, stack, "ownkeyboard", kOwnKeyboardHandle);
    case 0x0108:
      return NewWindow(s, stack, memory);
    case 0x010A:
      return NewKeyboard(s, stack);
    case 0x0200:
      return Free(s, stack);
    case 0x0400:
      return Read(s, stack, memory);
    case 0x0500:
      return Write(s, stack, memory);
    case 0x0A00:
      return MessageTen(s, stack, memory);
    case 0x0B00:
      return RemoveFlags(s, stack);
    case 0x0C00:
      return Attach(s, stack);
    case 0x0E00:
      return Clear(s, stack);
    case 0x0F00:
      return Status(s, stack);
    case 0x1300:
      return Redraw(s, stack);
    default:
      return TraceUnknownCall(s, 0x15, regs);
  }
}

}  // namespace desk
