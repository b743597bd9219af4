// The register calls, one small handler each.
#include "desk/dv/register_calls.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>

#include "desk/guest/guest_bytes.h"
#include "desk/guest/guest_words.h"
#include "formats/dv_api.h"

namespace desk {

namespace {

std::string VersionText(std::uint16_t version) {
  char text[8];
  std::snprintf(text, sizeof text, "%u.%02u", unsigned(High(version)), unsigned(Low(version)));
  return text;
}

// Shows box until Esc or a click of a button that may remove it does so, and answers which. Every
// other event is taken and ignored; a used-up key source removes the box as Esc would. With bell,
// the terminal's bell rings once the box is on it (a key script has no bell).
std::uint16_t AwaitErrorBox(RegisterCallParts& s, ErrorBox box, BoxButton button, bool bell) {
  s.errorBox = std::move(box);
  s.display.dump();
  if (bell) s.display.bell();
  std::uint16_t answer = dv_api::kErrorBoxByEsc;
  while (std::optional<KeyEvent> event = s.keys.next()) {
    if (std::optional<std::uint16_t> given = ErrorBoxAnswer(*event, button)) {
      answer = *given;
      break;
    }
  }
  s.errorBox.reset();
  return answer;
}

// AX answers the desk's own version. A program that asks for a later one is told so in a box of
// the desk's own, which Esc or either mouse button removes; the program then runs on.
void ApiLevel(RegisterCallParts& s, Registers& regs) {
  s.trace.line("apilevel " + HexWord(regs.BX));
  std::uint16_t offered = s.dvVersion;
  if (regs.BX > offered) {
    std::string needs = " This program needs DESQview " + VersionText(regs.BX) + " or later.";
    std::string runs = " This is DESQview " + VersionText(offered) + ".";
    std::string text = needs + "\r\n" + runs;
    s.trace.line("versionbox " +
                 QuotedText(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    int columns = int(std::max(needs.size(), runs.size())) + 1;  // a blank on either side
    AwaitErrorBox(s, MakeErrorBox(text, 2, columns), BoxButton::kEither, false);
  }
  regs.AX = offered;
}

void IsObject(RegisterCallParts& s, Registers& regs) {
  std::uint32_t handle = Far(regs.ES, regs.DI);
  bool live = s.objects.isObject(handle);
  regs.BX = live ? dv_api::kIsAnObject : 0x0000;
  s.trace.line("isobject " + HexHandle(handle) + " -> " + (live ? "yes" : "no"));
}

// The trace line is written once the box is gone, with the BX it answers.
void ErrorBoxCall(RegisterCallParts& s, Registers& regs, Memory& memory) {
  std::uint16_t bx = regs.BX;
  std::vector<std::uint8_t> text =
      ReadGuestBytes(memory, Far(regs.ES, regs.DI), bx & dv_api::kErrorBoxLength);
  std::string line = "errorbox " + HexWord(regs.DX) + " rows=" + HexByte(Low(regs.CX)) +
                     " cols=" + HexByte(High(regs.CX)) + " bh=" + HexByte(High(bx)) + " " +
                     QuotedText(text.data(), text.size());
  ErrorBox box = MakeErrorBox(std::string(text.begin(), text.end()), Low(regs.CX), High(regs.CX));
  regs.BX = AwaitErrorBox(s, std::move(box), BoxButtonOf(bx), (bx & dv_api::kErrorBoxBell) != 0);
  s.trace.line(line + " -> " + std::to_string(regs.BX));
}

// BX 0 names the whole screen, any other segment a live window; nothing else can be placed in.
std::optional<PlaceArea> AreaOf(RegisterCallParts& s, std::uint16_t segment) {
  if (segment == 0) return kWholeScreen;
  const Window* reference = s.objects.windowBySegment(segment);
  if (!reference) return std::nullopt;
  return PlaceArea{reference->row, reference->column, reference->visibleRows,
                   reference->visibleColumns};
}

// CL and CH are signed offsets, rows and columns; without DL bit 4 the screen is drawn at once.
void Place(RegisterCallParts& s, const Registers& regs) {
  s.trace.line("place " + HexWord(regs.ES) + " " + HexWord(regs.BX) +
               " dl=" + HexByte(Low(regs.DX)) + " cl=" + HexByte(Low(regs.CX)) +
               " ch=" + HexByte(High(regs.CX)));
  Window* window = s.objects.windowBySegment(regs.ES);
  std::optional<PlaceArea> area = AreaOf(s, regs.BX);
  if (!window || !area) return;
  PlaceWindow(*window, *area, Low(regs.DX), std::int8_t(Low(regs.CX)), std::int8_t(High(regs.CX)));
  if ((Low(regs.DX) & kPlaceNoRedraw) == 0) s.display.show();
}

void Start(RegisterCallParts& s, Registers& regs, Memory& memory) {
  std::vector<std::uint8_t> image = ReadGuestBytes(memory, Far(regs.ES, regs.DI), regs.BX);
  regs.BX = s.faults.fails(FaultCall::kStart) ? 0 : s.launcher.start(image);  // 0: nothing started
}

// Half of n, rounded down also below 0, so that a centred window too large for its area leans
// the same way as one that fits: to the top and the left.
int FloorHalf(int n) {
  return n >= 0 ? n / 2 : -((1 - n) / 2);
}

// A top or left edge moved as little as keeps extent cells and a frame of frame cells on a screen
// of size cells; a window too large for the screen keeps its first cell on it.
int KeepOnScreen(int at, int extent, int frame, int size) {
  return std::max(frame, std::min(at, size - frame - extent));
}

// One direction of a placement: two bits of DL, the area's first cell and size on that axis, the
// window's current first cell and its extent.
int PlaceOnAxis(int bits, int current, int start, int size, int extent, int offset, int frame,
                int screenSize) {
  int at = 0;
  switch (bits & 3) {
    case 0:  // unchanged: the offset moves the window from where it is
      if (offset == 0) return current;
      at = current;
      break;
    case 1:
      at = start + FloorHalf(size - extent);
      break;
    case 2:
      at = start;
      break;
    default:
      at = start + size - extent;
      break;
  }
  return KeepOnScreen(at + offset, extent, frame, screenSize);
}

}  // namespace

void PlaceWindow(Window& window, const PlaceArea& area, std::uint8_t dl, int rowOffset,
                 int columnOffset) {
  int frame = window.framed ? 1 : 0;
  window.column = PlaceOnAxis(dl, window.column, area.column, area.columns, window.visibleColumns,
                              columnOffset, frame, kScreenColumns);
  window.row = PlaceOnAxis(dl >> 2, window.row, area.row, area.rows, window.visibleRows, rowOffset,
                           frame, kScreenRows);
}

void ServeRegisterCall(RegisterCallParts& s, Registers& regs, Memory& memory) {
  switch (regs.AX) {
    case dv_api::kCallApiLevel:
    case dv_api::kCallApiLevelDe:
      return ApiLevel(s, regs);
    case dv_api::kCallIsObject:
      return IsObject(s, regs);
    case dv_api::kCallErrorBox:
      return ErrorBoxCall(s, regs, memory);
    case dv_api::kCallPlaceWindow:
      return Place(s, regs);
    case dv_api::kCallStartApplication:
      return Start(s, regs, memory);
    default:
      return TraceUnknownCall(s.trace, dv_api::kInterrupt, regs.AX);
  }
}

}  // namespace desk
