// The interrupts of the program's loader and launch rules, served for skipjack-check: the DOS
// file and directory functions by the desk's DOS services (so DESK_DRIVES counts as for the
// menu), the error box's text and the I/O-error report kept instead of shown, and the end of the
// program thrown instead of ending the process.
#ifndef SKIPJACK_TOOLS_CHECK_CHECK_HANDLER_H
#define SKIPJACK_TOOLS_CHECK_CHECK_HANDLER_H

#include <cstdint>
#include <string>
#include <vector>

#include "desk/core/config.h"
#include "desk/core/trace.h"
#include "desk/dos/dos_services.h"
#include "desk/dos/drive_map.h"
#include "machine/host/interrupt_handler.h"

namespace check {

// Thrown when the program ends through DOS function 4Ch, with its exit code.
struct ProgramEnded {
  int code;
};

class CheckHandler : public InterruptHandler {
 public:
  CheckHandler(const desk::Config& config, const desk::DriveMap& drives);

  // Serves DOS functions 19h, 3Dh, 3Eh, 3Fh and 47h, writes to standard error (40h on handle 2),
  // the end (4Ch) and the error box (101Fh). Any other service is a fault of the check: it throws
  // std::logic_error.
  void Interrupt(std::uint8_t vector, Registers& regs, std::vector<std::uint32_t>& stack) override;

  // The text of the latest error box, CR LF between its lines; empty when none was shown.
  const std::string& boxText() const { return boxText_; }
  // What the program wrote to standard error: the I/O-error report.
  const std::string& standardError() const { return standardError_; }

 private:
  void errorBox(Registers& regs);
  void writeStandardError(Registers& regs);

  desk::Trace trace_;  // writes nothing
  desk::DosServices dos_;
  std::string boxText_;
  std::string standardError_;
};

}  // namespace check

#endif
