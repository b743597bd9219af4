// The interrupts of the program's loader and launch rules, served for skipjack-check.
#include "tools/check/check_handler.h"

#include <stdexcept>

#include "desk/dv/error_box.h"
#include "desk/guest/guest_bytes.h"
#include "machine/host/desk_call.h"

namespace check {
namespace {

std::uint32_t Far(std::uint16_t segment, std::uint16_t offset) {
  return std::uint32_t(segment) << 16 | offset;
}

std::string BytesAt(std::uint16_t segment, std::uint16_t offset, std::int32_t count) {
  HostMemory memory;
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

void CheckHandler::Interrupt(std::uint8_t vector, Registers& regs, std::vector<std::uint32_t>&) {
  if (vector == 0x15 && regs.AX == 0x101F) return errorBox(regs);
  if (vector != 0x21) Unserved(vector, regs);
  switch (regs.AH) {
    case 0x19:
    case 0x3D:
    case 0x3E:
    case 0x3F:
    case 0x47: {
      desk::Registers r = DeskRegisters(regs);
      HostMemory memory;
      dos_.serve(r, memory);
      return StoreDeskRegisters(r, regs);
    }
    case 0x40:
      if (regs.BX == 2) return writeStandardError(regs);
      break;
    case 0x4C:
      throw ProgramEnded{regs.AL};
  }
  Unserved(vector, regs);
}

// The box is taken as read and removed at once, as by Esc.
void CheckHandler::errorBox(Registers& regs) {
  boxText_ = BytesAt(regs.ES, regs.DI, regs.BX & desk::kErrorBoxLengthBits);
  regs.BX = desk::kErrorBoxByEsc;
}

void CheckHandler::writeStandardError(Registers& regs) {
  standardError_ += BytesAt(regs.DS, regs.DX, regs.CX);
  regs.AX = regs.CX;
  regs.Flags &= ~CarryFlag;
}

}  // namespace check
