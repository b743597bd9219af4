// The register calls, one small handler each.
#include "desk/register_calls.h"

#include <algorithm>

#include "desk/guest_bytes.h"

namespace desk {

namespace {

std::uint32_t FarOf(std::uint16_t segment, std::uint16_t offset) {
  return std::uint32_t(segment) << 16 | offset;
}

std::uint8_t High(std::uint16_t word) {
  return std::uint8_t(word >> 8);
}
std::uint8_t Low(std::uint16_t word) {
  return std::uint8_t(word & 0xFF);
}

void ApiLevel(DeskState& s, const Registers& regs) {
  s.trace.line("apilevel " + HexWord(regs.bx));
}

void IsObject(DeskState& s, Registers& regs) {
  std::uint32_t handle = FarOf(regs.es, regs.di);
  bool live = s.objects.isObject(handle);
  regs.bx = live ? 0xFFFF : 0x0000;
  s.trace.line("isobject " + HexHandle(handle) + " -> " + (live ? "yes" : "no"));
}

// The box stays up until the next key event or click, which it takes unless it is a `read`
// event: that one belongs to the next keyboard read. A used-up key source dismisses it at once.
void DismissErrorBox(DeskState& s) {
  std::optional<KeyEvent> next = s.keys->peek();
  if (next && next->kind != KeyEvent::Kind::kRead) s.keys->next();
  s.errorBox.reset();
}

void ErrorBoxCall(DeskState& s, const Registers& regs, Memory& memory) {
  std::vector<std::uint8_t> text = ReadGuestBytes(memory, FarOf(regs.es, regs.di), Low(regs.bx));
  s.trace.line("errorbox " + HexWord(regs.dx) + " rows=" + HexByte(Low(regs.cx)) +
               " cols=" + HexByte(High(regs.cx)) + " bh=" + HexByte(High(regs.bx)) + " " +
               QuotedText(text.data(), text.size()));
  s.errorBox = ErrorBox{std::string(text.begin(), text.end()), Low(regs.cx), High(regs.cx)};
  DumpScreen(s);
  DismissErrorBox(s);
}

void Place(DeskState& s, const Registers& regs) {
  s.trace.line("place " + HexWord(regs.es) + " " + HexWord(regs.bx) +
               " dl=" + HexByte(Low(regs.dx)) + " cl=" + HexByte(Low(regs.cx)) +
               " ch=" + HexByte(High(regs.cx)));
  Window* window = s.objects.windowBySegment(regs.es);
  Window* reference = s.objects.windowBySegment(regs.bx);
  if (window && reference) PlaceBelow(*window, *reference, Low(regs.cx));
}

void Start(DeskState& s, Registers& regs, Memory& memory) {
  std::vector<std::uint8_t> image = ReadGuestBytes(memory, FarOf(regs.es, regs.di), regs.bx);
  regs.bx = s.launcher.start(image);
}

// A top or left edge moved as little as keeps extent cells and a frame of frame cells on a screen
// of size cells; a window too large for the screen keeps its first cell on it.
int KeepOnScreen(int at, int extent, int frame, int size) {
  return std::max(frame, std::min(at, size - frame - extent));
}

}  // namespace

void PlaceBelow(Window& window, const Window& reference, std::uint8_t rowsBelow) {
  int frame = window.framed ? 1 : 0;
  window.row = KeepOnScreen(reference.row + rowsBelow, window.visibleRows, frame, kScreenRows);
  window.column = KeepOnScreen((kScreenColumns - window.visibleColumns) / 2, window.visibleColumns,
                               frame, kScreenColumns);
}

void ServeRegisterCall(DeskState& s, Registers& regs, Memory& memory) {
  switch (regs.ax) {
    case 0x110B:
      return ApiLevel(s, regs);
    case 0x1016:
      return IsObject(s, regs);
    case 0x101F:
      return ErrorBoxCall(s, regs, memory);
    case 0x1023:
      return Place(s, regs);
    case 0x102C:
      return Start(s, regs, memory);
    default:
      return TraceUnknownCall(s, 0x15, regs);
  }
}

}  // namespace desk
