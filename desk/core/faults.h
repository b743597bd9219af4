// Injected failures (DESK_FAULTS): the N-th call of a kind fails, to show what the program does.
#ifndef SKIPJACK_DESK_CORE_FAULTS_H
#define SKIPJACK_DESK_CORE_FAULTS_H

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "desk/core/trace.h"

namespace desk {

// The calls that can be made to fail, in the order of the table in faults.cpp.
enum class FaultCall {
  kOpen,         // DOS 3Dh
  kRead,         // DOS 3Fh
  kClose,        // DOS 3Eh
  kWrite,        // DOS 40h to standard output (BX = 1)
  kGetcwd,       // DOS 47h
  kShrink,       // DOS 4Ah
  kNewWindow,    // message 01h, 08h: answers the nil handle
  kNewKeyboard,  // message 01h, 0Ah: answers the nil handle
  kStart,        // register call 102Ch: answers BX = 0
  kReadKey,      // message 04h: returns nothing, at once
};
constexpr std::size_t kFaultCallCount = 10;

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
