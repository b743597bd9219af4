// The processor's registers as the desk takes and gives them.
#include "tools/dosrun/cpu_registers.h"

#include "tools/dosrun/unicorn_call.h"

namespace dosrun {

namespace {

struct Field {
  int id;
  std::uint16_t desk::Registers::*member;
};

constexpr Field kFields[] = {
    {UC_X86_REG_AX, &desk::Registers::ax}, {UC_X86_REG_BX, &desk::Registers::bx},
    {UC_X86_REG_CX, &desk::Registers::cx}, {UC_X86_REG_DX, &desk::Registers::dx},
    {UC_X86_REG_BP, &desk::Registers::bp}, {UC_X86_REG_SI, &desk::Registers::si},
    {UC_X86_REG_DI, &desk::Registers::di}, {UC_X86_REG_DS, &desk::Registers::ds},
    {UC_X86_REG_ES, &desk::Registers::es},
};

std::uint32_t ReadFlags(uc_engine* uc) {
  std::uint32_t flags = 0;
  Check(uc_reg_read(uc, UC_X86_REG_EFLAGS, &flags), "read the flags");
  return flags;
}

}  // namespace

std::uint16_t ReadRegister(uc_engine* uc, int id) {
  std::uint16_t value = 0;
  Check(uc_reg_read(uc, id, &value), "read a register");
  return value;
}

void WriteRegister(uc_engine* uc, int id, std::uint16_t value) {
  Check(uc_reg_write(uc, id, &value), "write a register");
}

desk::Registers ReadRegisters(uc_engine* uc) {
  desk::Registers regs{};
  for (const Field& field : kFields) regs.*field.member = ReadRegister(uc, field.id);
  regs.flags = std::uint16_t(ReadFlags(uc));
  return regs;
}

void WriteRegisters(uc_engine* uc, const desk::Registers& regs) {
  for (const Field& field : kFields) WriteRegister(uc, field.id, regs.*field.member);
  std::uint32_t flags =
      (ReadFlags(uc) & ~std::uint32_t(desk::kCarryFlag)) | (regs.flags & desk::kCarryFlag);
  Check(uc_reg_write(uc, UC_X86_REG_EFLAGS, &flags), "write the flags");
}

}  // namespace dosrun
