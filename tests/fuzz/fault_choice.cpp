// The fuzzed fault list, read through the same parser as DESK_FAULTS.
#include "fault_choice.h"

#include <string>

#include "fuzz_desk.h"

namespace fuzz {
namespace {

// One entry as DESK_FAULTS text: the DOS error code only for a call that has one.
std::string Entry(desk::FaultCall call, unsigned n, std::uint8_t code) {
  // The call's name and its number n, in the form "NAME:n".
  std::string entry = std::string(desk::FaultCallName(call)) + ':' + std::to_string(n);
  std::vector<desk::Fault> alone;
  std::string error;
  // Parsing the entry alone shows whether the call carries a DOS error code: only then does the
  // parsed fault have a nonzero code. A failed parse counts as no code.
  bool hasCode = desk::ParseFaults(entry, alone, error) && alone[0].code != 0;
  // A code of 0 keeps the call's own code, so a call with a code, n 3 and code 5 gives "NAME:3:5".
  return hasCode && code != 0 ? entry + ':' + std::to_string(code) : entry;
}

}  // namespace

std::vector<desk::Fault> TakeFaults(const std::uint8_t*& data, std::size_t& size) {
  std::vector<desk::Fault> faults;
  // Without the mark, data and size stay as they are and the list is empty.
  if (size < 2 || data[0] != kFaultListMark) return faults;
  std::size_t count = data[1] % 4;
  data += 2;
  size -= 2;
  std::string text;
  std::vector<desk::Fault> named;
  // Each entry takes three bytes, a skipped repeat included; input that runs out ends the list
  // early, so a count of 3 with 7 bytes left gives two entries.
  for (; count > 0 && size >= 3; --count, data += 3, size -= 3) {
    desk::Fault fault;
    fault.call = static_cast<desk::FaultCall>(data[0] % desk::kFaultCallCount);
    fault.n = data[1] % 16 + 1;
    bool repeated = false;
    for (const desk::Fault& earlier : named) {
      // A repeat is the same call with the same n.
      repeated |= earlier.call == fault.call && earlier.n == fault.n;
    }
    if (repeated) continue;
    named.push_back(fault);
    if (!text.empty()) text += ',';
    text += Entry(fault.call, unsigned(fault.n), data[2]);
  }
  std::string error;
  // Entry writes only text the parser takes, so a refusal stops the run.
  if (!desk::ParseFaults(text, faults, error)) Fail("a fault list the setting refuses: " + error);
  return faults;
}

bool IsInjectedCode(const std::vector<desk::Fault>& faults, int code) {
  for (const desk::Fault& fault : faults) {
    // A fault whose code is 0 never matches, so exit code 0 is never counted as injected.
    if (fault.code != 0 && fault.code == code) return true;
  }
  return false;
}

}  // namespace fuzz
