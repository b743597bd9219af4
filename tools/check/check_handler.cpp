// The interrupts of the program's loader and launch rules, served for skipjack-check.
#include "tools/check/check_handler.h"

#include <stdexcept>

#include "desk/guest/guest_bytes.h"
#include "desk/guest/guest_words.h"
#include "formats/dos_api.h"
#include "formats/dv_api.h"

namespace check {
namespace {

// Reads count bytes at segment:offset of the guest's memory and keeps them unchanged in a string.
std::string BytesAt(const desk::Memory& memory, std::uint16_t segment, std::uint16_t offset,
                    std::int32_t count) {
  std::vector<std::uint8_t> bytes = desk::ReadGuestBytes(memory, desk::Far(segment, offset), count);
  return std::string(bytes.begin(), bytes.end());
}

// A request that the check does not serve throws at once, naming the vector and AX in hex.
[[noreturn]] void Unserved(std::uint8_t vector, const Registers& regs) {
  throw std::logic_error("the program asked for interrupt " + desk::HexByte(vector) +
                         " AX=" + desk::HexWord(regs.AX) + ", which the check does not serve");
}

}  // namespace

// trace_ is declared before dos_, so it is already built when dos_ receives it.
CheckHandler::CheckHandler(const desk::Config& config, const desk::DriveMap& drives)
    : trace_(""), dos_(config, drives, trace_) {}

void CheckHandler::serve(std::uint8_t vector, Registers& regs, desk::Stack&, desk::Memory& memory) {
  // The error box is the only DESQview call served; every other vector except the DOS one is
  // unserved.
  if (vector == dv_api::kInterrupt && regs.AX == dv_api::kCallErrorBox)
    return errorBox(regs, memory);
  if (vector != dos_api::kInterrupt) Unserved(vector, regs);
  switch (regs.AH) {
    case dos_api::kCurrentDrive:
    case dos_api::kOpen:
    case dos_api::kClose:
    case dos_api::kRead:
    case dos_api::kCurrentDirectory:
    case dos_api::kExit:
      // These go to the desk's DOS services, and so does the exit, after which finished() reports
      // the end.
      return dos_.serve(regs, memory);
    case dos_api::kWrite:
      // Only writes to handle 2 are served; writes to any other handle fall through to Unserved.
      if (regs.BX == dos_api::kStandardError) return writeStandardError(regs, memory);
      break;
  }
  Unserved(vector, regs);
}

// The box is taken as read and removed at once, as by Esc.
void CheckHandler::errorBox(Registers& regs, const desk::Memory& memory) {
  // The text is read at ES:DI, with its length taken from BX masked by kErrorBoxLength.
  boxText_ = BytesAt(memory, regs.ES, regs.DI, regs.BX & dv_api::kErrorBoxLength);
  regs.BX = dv_api::kErrorBoxByEsc;
}

void CheckHandler::writeStandardError(Registers& regs, const desk::Memory& memory) {
  // The text is read at DS:DX, CX bytes long, and appended, so that several writes add up.
  standardError_ += BytesAt(memory, regs.DS, regs.DX, regs.CX);
  // As the DOS write does on success, AX returns the count written and carry is cleared.
  regs.AX = regs.CX;
  regs.Flags &= ~CarryFlag;
}

}  // namespace check
