// The desk as the fuzz targets' interrupt server: the program's end through DOS is thrown as
// ProgramEnd (machine/host/interrupt_handler.h), so that one run can follow another in the same
// process.
#ifndef SKIPJACK_TESTS_FUZZ_FUZZ_DESK_H
#define SKIPJACK_TESTS_FUZZ_FUZZ_DESK_H

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "desk/core/config.h"
#include "desk/desk.h"

namespace fuzz {

// The host path of name in the folder that every DOS drive maps to. The folder is this
// process's own, so that no name the program opens reaches past it.
std::string DrivePath(const std::string& name);

// The host path of name in a folder of this process's own that no drive reaches (for key
// scripts, which the program must not find among its files).
std::string HostPath(const std::string& name);

// Writes bytes as the file at path.
void WriteFile(const std::string& path, const std::uint8_t* data, std::size_t size);

// The bytes of the file at path ("" when there is none).
std::string ReadFile(const std::string& path);

// Puts the program's globals back as start-up leaves them, so that no run depends on the last.
void ResetProgram();

// Stops the run with a message when a property the harness checks does not hold.
[[noreturn]] void Fail(const std::string& what);

// A fresh desk with every drive in the drive folder, launching nothing, with keys from the key
// script at keysPath ("" for none) and the calls of faults failing. Installed as the interrupt
// server for its lifetime.
class FuzzDesk {
 public:
  explicit FuzzDesk(const std::string& keysPath = "", std::vector<desk::Fault> faults = {});
  ~FuzzDesk();
  FuzzDesk(const FuzzDesk&) = delete;
  FuzzDesk& operator=(const FuzzDesk&) = delete;

  desk::Desk& desk() { return *desk_; }
  const desk::Desk& desk() const { return *desk_; }

 private:
  desk::Config config_;
  std::unique_ptr<desk::Desk> desk_;
};

}  // namespace fuzz

#endif
