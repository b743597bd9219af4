// Files of bytes through DOS interrupt 21h: open, read and close.
#include "dos/dos_file.h"

#include "dos/dos_registers.h"
#include "formats/dos_api.h"

// Returns 0 on success or DOS's error code from AX. handle is written only on success, so after a
// failure the caller's variable keeps its old value.
uint16_t OpenFile(TextView name, uint8_t mode, uint16_t& handle) {
  // DOS wants the name zero-ended.
  char zeroEnded[OpenNameLimit + 1];
  // A name longer than OpenNameLimit is cut. A 70-character name opens as its first 63 characters,
  // and index 63 then takes the ending zero.
  uint16_t length = name.length < OpenNameLimit ? name.length : OpenNameLimit;
  for (uint16_t i = 0; i < length; ++i) zeroEnded[i] = name.chars[i];
  zeroEnded[length] = 0;
  Registers regs{};
  regs.AH = dos_api::kOpen;
  regs.AL = mode;
  SetDataAddress(regs, zeroEnded);
  Interrupt(dos_api::kInterrupt, regs);
  if (CallFailed(regs)) return regs.AX;
  handle = regs.AX;
  return 0;
}

uint16_t ReadFile(uint16_t handle, void* buffer, uint16_t count, uint16_t& countRead) {
  Registers regs{};
  regs.AH = dos_api::kRead;
  regs.BX = handle;
  regs.CX = count;
  SetDataAddress(regs, buffer);
  Interrupt(dos_api::kInterrupt, regs);
  // A failed read gives a count of 0 and the error code. On success AX holds the count, which can
  // be below count near the file's end.
  countRead = CallFailed(regs) ? 0 : regs.AX;
  return CallFailed(regs) ? regs.AX : 0;
}

uint16_t CloseFile(uint16_t handle) {
  Registers regs{};
  regs.AH = dos_api::kClose;
  regs.BX = handle;
  Interrupt(dos_api::kInterrupt, regs);
  return CallFailed(regs) ? regs.AX : 0;
}
