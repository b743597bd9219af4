// The interrupts of the program's loader and launch rules, served for skipjack-check: the DOS
// file and directory functions by the desk's DOS services (so DESK_DRIVES counts as for the
// menu), the error box's text and the I/O-error report kept instead of shown, and the end of the
// program reported, for the host machine to throw.
#ifndef SKIPJACK_TOOLS_CHECK_CHECK_HANDLER_H
#define SKIPJACK_TOOLS_CHECK_CHECK_HANDLER_H

#include <cstdint>
#include <string>

#include "desk/core/config.h"
#include "desk/core/trace.h"
#include "desk/desk.h"
#include "desk/dos/dos_services.h"
#include "desk/dos/drive_map.h"

namespace check {

class CheckHandler : public desk::InterruptServer {
 public:
  CheckHandler(const desk::Config& config, const desk::DriveMap& drives);

  // Serves DOS functions 19h, 3Dh, 3Eh, 3Fh, 47h and the end (4Ch), writes to standard error (40h
  // on handle 2) and the error box (101Fh). Any other service is a fault of the check: it throws
  // std::logic_error.
  void serve(std::uint8_t vector, Registers& regs, desk::Stack& stack,
             desk::Memory& memory) override;
  bool finished() const override { return dos_.finished(); }
  int exitCode() const override { return dos_.exitCode(); }

  // The text of the latest error box, CR LF between its lines; empty when none was shown.
  const std::string& boxText() const { return boxText_; }
  // What the program wrote to standard error: the I/O-error report.
  const std::string& standardError() const { return standardError_; }

 private:
  void errorBox(Registers& regs, const desk::Memory& memory);
  void writeStandardError(Registers& regs, const desk::Memory& memory);

  desk::Trace trace_;  // writes nothing
  desk::DosServices dos_;
  std::string boxText_;
  std::string standardError_;
};

}  // namespace check

#endif
