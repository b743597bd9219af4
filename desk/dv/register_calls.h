// The register calls of interrupt 15h: API level, object check, error box, placement, start.
#ifndef SKIPJACK_DESK_DV_REGISTER_CALLS_H
#define SKIPJACK_DESK_DV_REGISTER_CALLS_H

#include <cstdint>
#include <optional>

#include "desk/core/faults.h"
#include "desk/core/key_script.h"
#include "desk/core/trace.h"
#include "desk/dv/display.h"
#include "desk/dv/error_box.h"
#include "desk/dv/objects.h"
#include "desk/guest/guest.h"
#include "desk/launch/launcher.h"
#include "desk/window/window.h"

namespace desk {

// The parts of the desk that the register calls use.
struct RegisterCallParts {
  std::uint16_t dvVersion;  // the version the desk answers, major in the high byte
  ObjectTable& objects;
  KeySource& keys;
  Trace& trace;
  std::optional<ErrorBox>& errorBox;  // shown while set
  Launcher& launcher;
  const Display& display;
  FaultInjector& faults;
};

// Serves 110Bh (and DE0Bh, the same call), 1016h, 101Fh, 102Ch and 1023h (by AX); any other is
// traced as `int 15 AX=HHHH` and left alone.
void ServeRegisterCall(RegisterCallParts& parts, Registers& regs, Memory& memory);

// DL of call 1023h: bits 1-0 across, bits 3-2 down (00 unchanged, 01 centred, 10 left or top,
// 11 right or bottom); bit 4 leaves the screen undrawn.
constexpr std::uint8_t kPlaceNoRedraw = 0x10;

// A block of screen cells that a window is placed within: a window's visible content, or the
// whole screen.
struct PlaceArea {
  int row = 0, column = 0, rows = 0, columns = 0;
};

constexpr PlaceArea kWholeScreen{0, 0, kScreenRows, kScreenColumns};

// Places window within area as DL says: its content edges against the area's (left, right, top,
// bottom) or centred in it, then moved by the offsets (positive: down and right), then as little
// as keeps it and its frame on the screen. A direction that DL leaves unchanged is not touched.
void PlaceWindow(Window& window, const PlaceArea& area, std::uint8_t dl, int rowOffset,
                 int columnOffset);

}  // namespace desk

#endif
