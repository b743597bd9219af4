// The desk as the host build's interrupt handler.
#include "machine/host/desk_handler.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::uint8_t* HostPointer(std::uint32_t far, std::size_t count) {
  // Whatever lies behind a far address stays inside its 64 KiB segment.
  if ((far & 0xFFFF) + count > 0x10000) return nullptr;
  return ResolveFarAddress(far);
}

class HostMemory : public desk::Memory {
 public:
  void read(std::uint32_t far, void* destination, std::size_t count) const override {
    if (count == 0) return;
    std::uint8_t* p = HostPointer(far, count);
    if (!p) Fail(far);
    std::memcpy(destination, p, count);
  }
  void write(std::uint32_t far, const void* source, std::size_t count) override {
    if (count == 0) return;
    std::uint8_t* p = HostPointer(far, count);
    if (!p) Fail(far);
    std::memcpy(p, source, count);
  }
  std::uint32_t deskArea() const override { return DeskAreaAddress(); }

 private:
  [[noreturn]] static void Fail(std::uint32_t far) {
    std::fprintf(stderr, "skipjack: the program passed an unknown address %08X\n", far);
    std::abort();
  }
};

class VectorStack : public desk::Stack {
 public:
  explicit VectorStack(std::vector<std::uint32_t>& values) : values_(values) {}
  void push(std::uint32_t value) override { values_.push_back(value); }
  std::uint32_t pop() override {
    if (values_.empty()) return 0;
    std::uint32_t value = values_.back();
    values_.pop_back();
    return value;
  }

 private:
  std::vector<std::uint32_t>& values_;
};

}  // namespace

void DeskHandler::Interrupt(std::uint8_t vector, Registers& regs,
                            std::vector<std::uint32_t>& stack) {
  desk::Registers r{regs.AX, regs.BX, regs.CX, regs.DX, regs.BP,
                    regs.SI, regs.DI, regs.DS, regs.ES, regs.Flags};
  HostMemory memory;
  VectorStack deskStack(stack);
  desk_.serve(vector, r, deskStack, memory);
  regs.AX = r.ax;
  regs.BX = r.bx;
  regs.CX = r.cx;
  regs.DX = r.dx;
  regs.BP = r.bp;
  regs.SI = r.si;
  regs.DI = r.di;
  regs.DS = r.ds;
  regs.ES = r.es;
  regs.Flags = r.flags;
  if (desk_.finished()) {
    desk_.shutdown();
    std::fflush(stdout);
    std::exit(desk_.exitCode());
  }
}
