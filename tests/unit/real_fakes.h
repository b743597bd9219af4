// A fake DOS and DESQview for programs run under dosrun's emulator: it records every interrupt,
// keeps what the program writes to standard output, answers messages from a script, and echoes
// every other call with each register inverted and the carry flipped.
#ifndef SKIPJACK_TESTS_UNIT_REAL_FAKES_H
#define SKIPJACK_TESTS_UNIT_REAL_FAKES_H

#include <cstdint>
#include <map>
#include <vector>

#include "desk/desk.h"
#include "tools/dosrun/interrupt_server.h"

namespace real_test {

using Bytes = std::vector<std::uint8_t>;
using Values = std::vector<std::uint32_t>;

// What the fake does with one message (by BX: message and selector): it pops `pops` values,
// puts `deskBytes` in its area, and pushes `pushes` (the address of its area where a value is
// kDeskAreaAddress).
struct MessageScript {
  int pops = 0;
  Values pushes;
  Bytes deskBytes;
};
constexpr std::uint32_t kDeskAreaAddress = 0xFFFFFFFF;

struct Call {
  std::uint8_t vector;
  desk::Registers regs;  // as the program loaded them
};

class FakeDos : public dosrun::InterruptServer {
 public:
  std::map<std::uint16_t, MessageScript> messages;
  std::vector<Call> calls;
  std::vector<Bytes> writes;   // each write to standard output
  std::vector<Values> popped;  // for each message, the values popped, the first popped first

  void serve(std::uint8_t vector, desk::Registers& regs, desk::Stack& stack,
             desk::Memory& memory) override {
    calls.push_back({vector, regs});
    std::uint8_t ah = regs.ax >> 8;
    if (vector == 0x21 && ah == 0x40) return write(regs, memory);
    if (vector == 0x21 && ah == 0x4A) return void(regs.flags &= ~desk::kCarryFlag);
    if (vector == 0x21 && ah == 0x4C) return exit(regs);
    if (vector == 0x15 && ah == 0x12) return message(regs, stack, memory);
    Echo(regs);
  }
  bool finished() const override { return finished_; }
  int exitCode() const override { return exitCode_; }

 private:
  void write(desk::Registers& regs, desk::Memory& memory) {
    Bytes bytes(regs.cx);
    memory.read(std::uint32_t(regs.ds) << 16 | regs.dx, bytes.data(), bytes.size());
    writes.push_back(bytes);
    regs.ax = regs.cx;
    regs.flags &= ~desk::kCarryFlag;
  }
  void exit(const desk::Registers& regs) {
    finished_ = true;
    exitCode_ = regs.ax & 0xFF;
  }
  void message(const desk::Registers& regs, desk::Stack& stack, desk::Memory& memory) {
    const MessageScript& script = messages[regs.bx];
    Values values;
    for (int i = 0; i < script.pops; ++i) values.push_back(stack.pop());
    popped.push_back(values);
    memory.write(memory.deskArea(), script.deskBytes.data(), script.deskBytes.size());
    for (std::uint32_t value : script.pushes)
      stack.push(value == kDeskAreaAddress ? memory.deskArea() : value);
  }
  static void Echo(desk::Registers& regs) {
    for (std::uint16_t* r :
         {&regs.ax, &regs.bx, &regs.cx, &regs.dx, &regs.bp, &regs.si, &regs.di, &regs.ds, &regs.es})
      *r = std::uint16_t(~*r);
    regs.flags ^= desk::kCarryFlag;
  }

  bool finished_ = false;
  int exitCode_ = 0;
};

}  // namespace real_test

#endif
