// A desk driven by DESQview messages as the program sends them, in a flat megabyte of memory:
// for the fuzz targets that play the program's part themselves.
#ifndef SKIPJACK_TESTS_FUZZ_DESK_SESSION_H
#define SKIPJACK_TESTS_FUZZ_DESK_SESSION_H

#include <cstdint>
#include <vector>

#include "desk/core/config.h"
#include "desk/desk.h"
#include "tests/unit/fake_memory.h"

namespace fuzz {

class DeskSession {
 public:
  explicit DeskSession(const desk::Config& config);

  // Interrupt 15h, AH = 12h, with the stack as the message call leaves it (the last value the
  // message's first to pop); returns what the desk left there.
  std::vector<std::uint32_t> call(std::uint16_t bx, std::vector<std::uint32_t> values);

  // A message to handle: its parameters, slot 1 deepest, then the handle.
  std::vector<std::uint32_t> message(std::uint16_t bx, std::uint32_t handle,
                                     std::vector<std::uint32_t> parameters = {});

  // A new window of rows and columns titled "Fuzz"; a new keyboard. Each gives its handle.
  std::uint32_t newWindow(std::uint8_t rows, std::uint8_t columns);
  std::uint32_t newKeyboard();

  // Writes count bytes from address to window.
  void write(std::uint32_t window, std::uint32_t address, std::size_t count);

  // Kept from run to run: the desk reads only what the run wrote. An access past the end of a
  // segment, which the desk never makes, throws and so ends the run as a crash.
  fakes::FlatMemory& memory;

 private:
  desk::Desk desk_;
};

}  // namespace fuzz

#endif
