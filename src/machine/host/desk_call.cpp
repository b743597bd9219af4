// An interrupt of the program as the desk's services take it.
#include "machine/host/desk_call.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "machine/host/interrupt_handler.h"

namespace {

// A range that ends exactly at the segment's end is allowed. For example, offset FFF0h with a
// count of 10h reaches 10000h and passes, while a count of 11h is refused with null. An unknown
// segment also gives null, from ResolveFarAddress.
std::uint8_t* HostPointer(std::uint32_t far, std::size_t count) {
  // Whatever lies behind a far address stays inside its 64 KiB segment.
  if ((far & 0xFFFF) + count > 0x10000) return nullptr;
  return ResolveFarAddress(far);
}

// The address is printed as 8 hexadecimal digits, segment then offset, before the process aborts.
[[noreturn]] void Fail(std::uint32_t far) {
  std::fprintf(stderr, "skipjack: the program passed an unknown address %08X\n", far);
  std::abort();
}

}  // namespace

// An empty read returns before the address is looked at, so any address is accepted when count is
// 0.
void HostMemory::read(std::uint32_t far, void* destination, std::size_t count) const {
  if (count == 0) return;
  std::uint8_t* p = HostPointer(far, count);
  if (!p) Fail(far);
  std::memcpy(destination, p, count);
}

void HostMemory::write(std::uint32_t far, const void* source, std::size_t count) {
  if (count == 0) return;
  std::uint8_t* p = HostPointer(far, count);
  if (!p) Fail(far);
  std::memcpy(p, source, count);
}

std::uint32_t HostMemory::deskArea() const {
  return DeskAreaAddress();
}

// The braced list fills desk::Registers by member order, so the order here must match that order.
desk::Registers DeskRegisters(const Registers& regs) {
  return {regs.AX, regs.BX, regs.CX, regs.DX, regs.BP,
          regs.SI, regs.DI, regs.DS, regs.ES, regs.Flags};
}

// This is the reverse of DeskRegisters, copying back every register that the desk can change, the
// flags included.
void StoreDeskRegisters(const desk::Registers& from, Registers& regs) {
  regs.AX = from.ax;
  regs.BX = from.bx;
  regs.CX = from.cx;
  regs.DX = from.dx;
  regs.BP = from.bp;
  regs.SI = from.si;
  regs.DI = from.di;
  regs.DS = from.ds;
  regs.ES = from.es;
  regs.Flags = from.flags;
}
