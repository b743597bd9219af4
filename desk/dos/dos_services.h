// The DOS functions of interrupt 21h that the program uses, served on the host.
#ifndef SKIPJACK_DESK_DOS_DOS_SERVICES_H
#define SKIPJACK_DESK_DOS_DOS_SERVICES_H

#include <cstdint>
#include <map>
#include <string>

#include "desk/core/config.h"
#include "desk/core/faults.h"
#include "desk/core/trace.h"
#include "desk/dos/drive_map.h"
#include "desk/guest/guest.h"

namespace desk {

class DosServices {
 public:
  // With faults, the calls it names fail (DESK_FAULTS); without, none does.
  DosServices(const Config& config, const DriveMap& drives, Trace& trace,
              FaultInjector* faults = nullptr);
  ~DosServices();

  // Serves interrupt 21h: 2B01h (the DESQview version), 3Dh, 3Fh, 3Eh, 40h, 19h, 47h, 4Ah and
  // 4Ch; anything else is traced as `int 21 AX=HHHH` and left alone.
  void serve(Registers& regs, Memory& memory);

  bool finished() const { return finished_; }
  int exitCode() const { return exitCode_; }

 private:
  void version(Registers& regs);
  void open(Registers& regs, Memory& memory);
  std::uint16_t openFile(const std::string& name, std::uint8_t mode, std::uint16_t& error);
  void close(Registers& regs);
  void read(Registers& regs, Memory& memory);
  void write(Registers& regs, Memory& memory);
  void currentDrive(Registers& regs);
  void currentDirectory(Registers& regs, Memory& memory);
  void exit(Registers& regs);
  bool injected(FaultCall call, Registers& regs);

  const Config& config_;
  const DriveMap& drives_;
  Trace& trace_;
  FaultInjector* faults_;
  std::map<std::uint16_t, int> files_;  // DOS handle to host descriptor
  bool finished_ = false;
  int exitCode_ = 0;
};

}  // namespace desk

#endif
