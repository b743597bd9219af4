// An interrupt of the program as the desk's services take it: its registers, and the program's
// memory behind far addresses.
#ifndef SKIPJACK_MACHINE_HOST_DESK_CALL_H
#define SKIPJACK_MACHINE_HOST_DESK_CALL_H

#include <cstddef>
#include <cstdint>

#include "desk/desk.h"
#include "machine/registers.h"

// The program's memory: host memory behind the far addresses that FarAddress gave out. An
// address the program never made ends the process with a message.
class HostMemory : public desk::Memory {
 public:
  void read(std::uint32_t far, void* destination, std::size_t count) const override;
  void write(std::uint32_t far, const void* source, std::size_t count) override;
  std::uint32_t deskArea() const override;
};

// The registers as the desk takes them, and the desk's answer stored back.
desk::Registers DeskRegisters(const Registers& regs);
void StoreDeskRegisters(const desk::Registers& from, Registers& regs);

#endif
