// The processor's registers as an interrupt's register record.
#include "tools/dosrun/cpu_registers.h"

#include "tools/dosrun/unicorn_call.h"

namespace dosrun {

namespace {

// Pairs an emulator register id with the Registers member it fills, so reading and writing walk
// one table in the same order.
struct Field {
  int id;
  std::uint16_t Registers::*member;
};

// SP, CS and SS are not in the record; the run reads and writes them on their own.
constexpr Field kFields[] = {
    {UC_X86_REG_AX, &Registers::AX}, {UC_X86_REG_BX, &Registers::BX},
    {UC_X86_REG_CX, &Registers::CX}, {UC_X86_REG_DX, &Registers::DX},
    {UC_X86_REG_BP, &Registers::BP}, {UC_X86_REG_SI, &Registers::SI},
    {UC_X86_REG_DI, &Registers::DI}, {UC_X86_REG_DS, &Registers::DS},
    {UC_X86_REG_ES, &Registers::ES},
};

// EFLAGS is read whole as 32 bits; ReadRegisters keeps its low 16, WriteRegisters keeps all but
// the carry.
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

Registers ReadRegisters(uc_engine* uc) {
  Registers regs{};
  for (const Field& field : kFields) regs.*field.member = ReadRegister(uc, field.id);
  regs.Flags = std::uint16_t(ReadFlags(uc));
  return regs;
}

void WriteRegisters(uc_engine* uc, const Registers& regs) {
  for (const Field& field : kFields) WriteRegister(uc, field.id, regs.*field.member);
  // Flags 0202h in the processor with the record's carry set give 0203h; the record's other flag
  // bits are dropped.
  std::uint32_t flags = (ReadFlags(uc) & ~std::uint32_t(CarryFlag)) | (regs.Flags & CarryFlag);
  Check(uc_reg_write(uc, UC_X86_REG_EFLAGS, &flags), "write the flags");
}

}  // namespace dosrun
