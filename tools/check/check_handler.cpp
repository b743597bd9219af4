// The interrupts of the program's loader and launch rules, served for skipjack-check.
#include "tools/check/check_handler.h"

#include <stdexcept>

#include "desk/guest/guest_bytes.h"
#include "formats/dv_api.h"

namespace check {
namespace {

std::uint32_t Far(std::uint16_t segment, std::uint16_t offset) {
  return std::uint32_t(segment) << 16 | offset;
}

std::string BytesAt(const desk::Memory& memory, std::uint16_t segment, std::uint16_t offset,
                    std::int32_t count) {
  std::vector<std::uint8_t> bytes = desk::ReadGuestBytes(memory, Far(segment, offset), count);
  return std::string(bytes.begin(), bytes.end());
}

[[noreturn]] void Unserved(std::uint8_t vector, const Registers& regs) {
  throw std::logic_error("the program asked for interrupt " + desk::HexByte(vector) +
                         " AX=" + desk::HexWord(regs.AX) + ", which the check does not serve");
}

}  // namespace

CheckHandler::CheckHandler(const desk::Config& config, const desk::DriveMap& drives)
    : trace_(""), dos_(config, drives, trace_) {}

void CheckHandler::serve(std::uint8_t vector, Registers& regs, desk::Stack&, desk::Memory& memory) {
  if (vector == dv_api::kInterrupt && regs.AX == dv_api::kCallErrorBox)
    return errorBox(regs, memory);
  if (vector != 0x21) Unserved(vector, regs);
  switch (regs.AH) {
    case 0x19:
    case 0x3D:
    case 0x3E:
    case 0x3F:
    case 0x47:
    case 0x4C:
      return dos_.serve(regs, memory);
    case 0x40:
      if (regs.BX == 2) return writeStandardError(regs, memory);
      break;
  }
  Unserved(vector, regs);
}

// The box is taken as read and removed at once, as by Esc.
void CheckHandler::errorBox(Registers& regs, const desk::Memory& memory) {
  boxText_ = BytesAt(memory, regs.ES, regs.DI, regs.BX & dv_api::kErrorBoxLength);
  regs.BX = dv_api::kErrorBoxByEsc;
}

void CheckHandler::writeStandardError(Registers& regs, const desk::Memory& memory) {
  standardError_ += BytesAt(memory, regs.DS, regs.DX, regs.CX);
  regs.AX = regs.CX;
  regs.Flags &= ~CarryFlag;
}

}  // namespace check
