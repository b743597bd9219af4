// The machine services of the host build: interrupts go to the installed server, far addresses
// map to host memory.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "formats/dv_api.h"
#include "machine/host/interrupt_handler.h"
#include "machine/host/message_stack.h"
#include "machine/machine.h"

namespace {

desk::InterruptServer* installed = nullptr;
std::string argument;
bool hasArgument = false;

// A far segment names a 64 KiB window of host memory starting at its base. Segments are given
// out on demand and never again: an address stays valid for the whole run. The program's data
// lies in few places, so SegmentCount is far more than a run needs; a run that needs more ends
// with a message, since reusing a segment would let an old address name a new object. The objects
// the program hands over are small (its largest, a field table, is 1004 bytes): an address is made
// in an existing window only while ObjectRoom bytes are left after it there, so that no object
// reaches past its segment's end.
constexpr std::uint16_t FirstSegment = 0x1000;
constexpr int SegmentCount = 1024;
constexpr std::size_t ObjectRoom = 0x1000;
const std::uint8_t* bases[SegmentCount];
int used = 0;

// The desk's own memory lives in a segment that FarAddress never gives out.
constexpr std::uint16_t kDeskAreaSegment = 0xD000;
std::uint8_t deskArea[0x10000];

// The program's memory: host memory behind the far addresses that FarAddress gave out. An
// address the program never made ends the process with a message.
class HostMemory : public desk::Memory {
 public:
  void read(std::uint32_t far, void* destination, std::size_t count) const override {
    if (count != 0) std::memcpy(destination, At(far, count), count);
  }
  void write(std::uint32_t far, const void* source, std::size_t count) override {
    if (count != 0) std::memcpy(At(far, count), source, count);
  }
  std::uint32_t deskArea() const override { return DeskAreaAddress(); }

 private:
  // Whatever lies behind a far address stays inside its 64 KiB segment.
  static std::uint8_t* At(std::uint32_t far, std::size_t count) {
    std::uint8_t* p = (far & 0xFFFF) + count > 0x10000 ? nullptr : ResolveFarAddress(far);
    if (p) return p;
    std::fprintf(stderr, "skipjack: the program passed an unknown address %08X\n", far);
    std::abort();
  }
};

// Hands one interrupt to the server; once the program has ended, leaves the program.
void Serve(std::uint8_t vector, Registers& regs, MessageStack& stack) {
  if (!installed) {
    std::fprintf(stderr, "skipjack: no interrupt server installed\n");
    std::abort();
  }
  HostMemory memory;
  installed->serve(vector, regs, stack, memory);
  if (installed->finished()) throw ProgramEnd{installed->exitCode()};
}

}  // namespace

void InstallInterruptServer(desk::InterruptServer* server) {
  installed = server;
}

void SetCommandLineArgument(const char* text) {
  hasArgument = text != nullptr;
  argument = text ? text : "";
}

void Interrupt(std::uint8_t vector, Registers& regs) {
  MessageStack stack;
  Serve(vector, regs, stack);
}

std::uint16_t MessageCall(std::uint8_t message, std::uint8_t selector, std::uint32_t handle,
                          std::uint16_t count, std::uint32_t slots[8]) {
  MessageStack stack;
  stack.values.assign(slots, slots + count);
  if (handle != 0) stack.values.push_back(handle);
  Registers regs{};
  regs.AH = dv_api::kMessageCall;
  regs.BH = message;
  regs.BL = selector;
  Serve(dv_api::kInterrupt, regs, stack);
  std::uint16_t n = static_cast<std::uint16_t>(stack.values.size());
  for (int slot = n; slot >= 1; --slot) {
    std::uint32_t value = stack.pop();
    if (slot <= 8) slots[slot - 1] = value;
  }
  return n;
}

std::uint32_t FarAddress(const void* data) {
  auto p = static_cast<const std::uint8_t*>(data);
  for (int i = 0; i < used; ++i)
    if (p >= bases[i] && p < bases[i] + (0x10000 - ObjectRoom))
      return (std::uint32_t(FirstSegment + i) << 16) | std::uint32_t(p - bases[i]);
  if (used == SegmentCount) {
    std::fprintf(stderr,
                 "skipjack: the program made far addresses in more than %d places of memory; the "
                 "host build has no segment left for another\n",
                 SegmentCount);
    std::abort();
  }
  bases[used] = p;
  return std::uint32_t(FirstSegment + used++) << 16;
}

std::uint32_t DeskAreaAddress() {
  return std::uint32_t(kDeskAreaSegment) << 16;
}

std::uint8_t* ResolveFarAddress(std::uint32_t far) {
  if ((far >> 16) == kDeskAreaSegment) return deskArea + (far & 0xFFFF);
  int slot = int(far >> 16) - FirstSegment;
  if (slot < 0 || slot >= used) return nullptr;
  return const_cast<std::uint8_t*>(bases[slot]) + (far & 0xFFFF);
}

void FarCopy(std::uint32_t source, void* destination, std::uint16_t count) {
  std::uint8_t* from = ResolveFarAddress(source);
  auto to = static_cast<std::uint8_t*>(destination);
  if (!from) {
    std::fprintf(stderr, "skipjack: far copy from an unknown address\n");
    std::abort();
  }
  for (std::uint16_t i = 0; i < count; ++i) to[i] = from[i];
}

std::uint8_t CommandLineArgument(char* destination, std::uint8_t capacity) {
  if (!hasArgument) return 0;
  std::size_t length = argument.size() < capacity ? argument.size() : capacity;
  std::memcpy(destination, argument.data(), length);
  return static_cast<std::uint8_t>(length);
}

void Halt() {
  std::fprintf(stderr, "skipjack: the process did not end at its exit\n");
  std::abort();
}
