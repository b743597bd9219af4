// The desk driven by messages in the fuzz targets' shared memory.
#include "desk_session.h"

#include <utility>

#include "formats/dv_api.h"
#include "machine/host/message_stack.h"

namespace fuzz {
namespace {

// newWindow writes the window's title here before each window message, since the message carries
// only the title's address and its length of 4.
constexpr std::uint32_t kTitle = 0x20000000;  // 2000:0000, a new window's title

// Made on first use and never deleted, so every DeskSession in the process works on the same
// memory and it stays valid through static destruction.
fakes::FlatMemory& SharedMemory() {
  static fakes::FlatMemory* memory = new fakes::FlatMemory;
  return *memory;
}

}  // namespace

DeskSession::DeskSession(const desk::Config& config) : memory(SharedMemory()), desk_(config) {}

// The values become the message stack, AH selects the message call and BX the message; every other
// register is zero. The desk serves the interrupt on this stack and memory, and its answers are
// whatever the stack holds afterwards.
std::vector<std::uint32_t> DeskSession::call(std::uint16_t bx, std::vector<std::uint32_t> values) {
  MessageStack stack;
  stack.values = std::move(values);
  Registers regs{};
  regs.AH = dv_api::kMessageCall;
  regs.BX = bx;
  desk_.serve(dv_api::kInterrupt, regs, stack, memory);
  return stack.values;
}

std::vector<std::uint32_t> DeskSession::message(std::uint16_t bx, std::uint32_t handle,
                                                std::vector<std::uint32_t> parameters) {
  // Pushed last, the handle sits on top and is the first value the desk pops.
  parameters.push_back(handle);
  return call(bx, std::move(parameters));
}

std::uint32_t DeskSession::newWindow(std::uint8_t rows, std::uint8_t columns) {
  using namespace dv_api;
  memory.write(kTitle, "Fuzz", 4);
  std::vector<std::uint32_t> left =
      call(MessageBx(kMessageNew, kSelectorWindow), {kTitle, 4, rows, columns, 0, 0, 0, 0});
  // The new object's handle is the last value the desk left on the stack; an empty stack gives 0.
  return left.empty() ? 0 : left.back();
}

std::uint32_t DeskSession::newKeyboard() {
  using namespace dv_api;
  std::vector<std::uint32_t> left = call(MessageBx(kMessageNew, kSelectorKeyboard), {});
  return left.empty() ? 0 : left.back();
}

void DeskSession::write(std::uint32_t window, std::uint32_t address, std::size_t count) {
  using namespace dv_api;
  // Address and count are the message's parameters, and the window goes on top as the handle.
  message(MessageBx(kMessageWrite, kSelectorHandle), window, {address, std::uint32_t(count)});
}

}  // namespace fuzz
