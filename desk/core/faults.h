// Injected failures (DESK_FAULTS): the N-th call of a kind fails, to show what the program does.
#ifndef SKIPJACK_DESK_CORE_FAULTS_H
#define SKIPJACK_DESK_CORE_FAULTS_H

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "desk/core/trace.h"
#include "formats/dos_api.h"

// ROW(call, its word in DESK_FAULTS and the trace, the DOS error it fails with unless DESK_FAULTS
// gives one: the one DOS gives most often for it, 0 for a DESQview call, which has none).
// Adding a call that can fail is adding its row and the service's check.
// clang-format off
#define DESK_FAULT_CALLS(ROW)                                                                      \
  ROW(kOpen,        "open",        dos_api::kFileNotFound)       /* DOS 3Dh */                     \
  ROW(kRead,        "read",        dos_api::kAccessDenied)       /* DOS 3Fh */                     \
  ROW(kClose,       "close",       dos_api::kInvalidHandle)      /* DOS 3Eh */                     \
  ROW(kWrite,       "write",       dos_api::kWriteFault)         /* DOS 40h to standard output */  \
  ROW(kGetcwd,      "getcwd",      dos_api::kInvalidDrive)       /* DOS 47h: its one error */      \
  ROW(kShrink,      "shrink",      dos_api::kInsufficientMemory) /* DOS 4Ah */                     \
  ROW(kNewWindow,   "newwindow",   0) /* message 01h, 08h: answers the nil handle */               \
  ROW(kNewKeyboard, "newkeyboard", 0) /* message 01h, 0Ah: answers the nil handle */               \
  ROW(kStart,       "start",       0) /* register call 102Ch: answers BX = 0 */                    \
  ROW(kReadKey,     "readkey",     0) /* message 04h: returns nothing, at once */
// clang-format on

namespace desk {

// The calls that can be made to fail.
enum class FaultCall {
#define DESK_FAULT_CALL_ENUMERATOR(call, ...) call,
  DESK_FAULT_CALLS(DESK_FAULT_CALL_ENUMERATOR)
#undef DESK_FAULT_CALL_ENUMERATOR
};

// How many calls can be made to fail.
#define DESK_FAULT_CALL_ONE(...) +1
constexpr std::size_t kFaultCallCount = 0 DESK_FAULT_CALLS(DESK_FAULT_CALL_ONE);
#undef DESK_FAULT_CALL_ONE

// One entry of DESK_FAULTS: the n-th call of a kind fails with a DOS error code (0 for the
// DESQview calls, which have none).
struct Fault {
  FaultCall call = FaultCall::kOpen;
  unsigned long n = 1;
  std::uint16_t code = 0;
};

// The word of a call in DESK_FAULTS and in the trace.
const char* FaultCallName(FaultCall call);

// Parses CALL:N[:CODE],... into faults. An empty text is no faults. On a malformed entry, returns
// false with a message in error that names DESK_FAULTS and the entry.
bool ParseFaults(const std::string& text, std::vector<Fault>& faults, std::string& error);

// Counts the calls of each kind as the services make them and fails the ones named.
class FaultInjector {
 public:
  FaultInjector(std::vector<Fault> faults, Trace& trace);

  // Counts one call of this kind. When it is one to fail, writes `fault CALL N` and returns its
  // DOS error code (0 for a DESQview call); otherwise nothing.
  std::optional<std::uint16_t> fails(FaultCall call);

 private:
  std::vector<Fault> faults_;
  Trace& trace_;
  std::array<unsigned long, kFaultCallCount> counts_{};
};

}  // namespace desk

#endif
