// The desk as the fuzz targets' interrupt handler, with the program's end through DOS thrown so
// that one run can follow another in the same process.
#ifndef SKIPJACK_TESTS_FUZZ_FUZZ_DESK_H
#define SKIPJACK_TESTS_FUZZ_FUZZ_DESK_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "desk/core/config.h"
#include "desk/desk.h"
#include "machine/host/desk_handler.h"
#include "machine/host/interrupt_handler.h"

namespace fuzz {

// Thrown when the program ends through DOS function 4Ch.
struct ProgramEnd {
  int code;
};

// The host path of name in the folder that every DOS drive maps to. The folder is this
// process's own, so that no name the program opens reaches past it.
std::string DrivePath(const std::string& name);

// The host path of name in a folder of this process's own that no drive reaches (for key
// scripts, which the program must not find among its files).
std::string HostPath(const std::string& name);

// Writes bytes as the file at path.
void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size);

// Puts the program's globals back as start-up leaves them, so that no run depends on the last.
void ResetProgram();

// Stops the run with a message when a property the harness checks does not hold.
[[noreturn]] void Fail(const std::string& what);

// A fresh desk with every drive in the drive folder, launching nothing, with keys from the key
// script at keysPath ("" for none). Installed as the interrupt handler for its lifetime.
class FuzzDesk : public InterruptHandler {
 public:
  explicit FuzzDesk(const std::string& keysPath = "");
  ~FuzzDesk() override;
  FuzzDesk(const FuzzDesk&) = delete;
  FuzzDesk& operator=(const FuzzDesk&) = delete;

  void Interrupt(std::uint8_t vector, Registers& regs, std::vector<std::uint32_t>& stack) override;

 private:
  desk::Config config_;
  std::unique_ptr<desk::Desk> desk_;
  std::unique_ptr<DeskHandler> handler_;
};

}  // namespace fuzz

#endif
