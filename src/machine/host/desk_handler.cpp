// The desk as the host build's interrupt handler.
#include "machine/host/desk_handler.h"

#include <cstdio>
#include <cstdlib>

#include "machine/host/desk_call.h"

namespace {

// The desk's pushes and pops act directly on the handler's vector, which is held by reference.
class VectorStack : public desk::Stack {
 public:
  explicit VectorStack(std::vector<std::uint32_t>& values) : values_(values) {}
  void push(std::uint32_t value) override { values_.push_back(value); }
  std::uint32_t pop() override {
    // Popping an empty stack yields 0 instead of failing.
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
  desk::Registers r = DeskRegisters(regs);
  HostMemory memory;
  VectorStack deskStack(stack);
  // The desk works on a copy of the registers, and its answer is stored back before the end check.
  desk_.serve(vector, r, deskStack, memory);
  StoreDeskRegisters(r, regs);
  // Once the desk reports that the program has finished, it is shut down, stdout is flushed, and
  // the host process exits with the desk's code, so this call does not return.
  if (desk_.finished()) {
    desk_.shutdown();
    std::fflush(stdout);
    std::exit(desk_.exitCode());
  }
}
