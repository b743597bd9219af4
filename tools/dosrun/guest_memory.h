// The guest's memory: one block of host memory that the emulator maps and the desk reads and
// writes by far addresses.
#ifndef SKIPJACK_TOOLS_DOSRUN_GUEST_MEMORY_H
#define SKIPJACK_TOOLS_DOSRUN_GUEST_MEMORY_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "desk/desk.h"

namespace dosrun {

// An access that reaches outside the guest's memory.
class GuestFault : public std::runtime_error {
 public:
  GuestFault(std::uint32_t linear, std::size_t count);
  std::uint32_t linear() const { return linear_; }

 private:
  std::uint32_t linear_;
};

class GuestMemory : public desk::Memory {
 public:
  // Memory the program never wrote holds int 3 instructions (CCh), as DOS leaves memory as the
  // last program left it: a program that relies on zeroed memory or runs into it shows at once.
  static constexpr std::uint8_t kFill = 0xCC;

  GuestMemory();

  // The whole memory, for the emulator to map: size() bytes from data(), page-aligned.
  std::uint8_t* data() { return bytes_.get(); }
  std::size_t size() const;

  // count bytes at a real-mode address; throws GuestFault when they reach outside.
  std::uint8_t* at(std::uint32_t linear, std::size_t count);
  const std::uint8_t* at(std::uint32_t linear, std::size_t count) const;

  // desk::Memory, by far addresses.
  void read(std::uint32_t far, void* destination, std::size_t count) const override;
  void write(std::uint32_t far, const void* source, std::size_t count) override;
  std::uint32_t deskArea() const override;

 private:
  struct Free {
    void operator()(std::uint8_t* p) const;
  };
  std::unique_ptr<std::uint8_t, Free> bytes_;
};

}  // namespace dosrun

#endif
