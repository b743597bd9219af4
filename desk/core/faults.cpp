// DESK_FAULTS read into a list, and the counter that fails the calls it names.
#include "desk/core/faults.h"

#include <cctype>
#include <cstdlib>
#include <utility>

namespace desk {
namespace {

// Each call's word and the error DOS gives most often for it (0: a DESQview call, no code).
struct FaultCallRow {
  FaultCall call;
  const char* name;
  std::uint16_t defaultCode;
};

// Rows come from the same macro as the FaultCall enumerators, in the same order, so row i belongs
// to enumerator i; RowOf depends on this.
constexpr FaultCallRow kFaultCalls[kFaultCallCount] = {
#define DESK_FAULT_CALL_ROW(call, name, code) {FaultCall::call, name, code},
    DESK_FAULT_CALLS(DESK_FAULT_CALL_ROW)
#undef DESK_FAULT_CALL_ROW
};

// The calls' words for a message: "open, read, ..., readkey".
std::string FaultCallWords() {
  // Joins the names in table order with ", ", giving the list that error messages show.
  std::string words;
  for (const FaultCallRow& row : kFaultCalls)
    words += (words.empty() ? "" : ", ") + std::string(row.name);
  return words;
}

const FaultCallRow& RowOf(FaultCall call) {
  return kFaultCalls[static_cast<std::size_t>(call)];
}

// Decimal digits only, from 1 to limit.
bool ParseCount(const std::string& text, unsigned long limit, unsigned long& value) {
  // Digits only, so "+1" and "-1" fail; "0" fails the range test below; the length cap bounds what
  // strtoul reads to ten digits.
  if (text.empty() || text.size() > 10) return false;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  value = std::strtoul(text.c_str(), nullptr, 10);
  return value >= 1 && value <= limit;
}

// Keeps empty parts: "a::b" gives "a", "", "b", and "" gives one empty part.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    std::size_t end = text.find(separator, start);
    parts.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return parts;
    start = end + 1;
  }
}

// "open:2" gives n 2 with the open row's default code; "open:2:5" sets code 5; "readkey:1:5" is
// rejected because the readkey row's default code is 0.
bool ParseFault(const std::string& entry, Fault& fault, std::string& error) {
  std::string where = "DESK_FAULTS: \"" + entry + "\" ";
  std::vector<std::string> parts = Split(entry, ':');
  if (parts.size() < 2 || parts.size() > 3) {
    error = where + "is not CALL:N or CALL:N:CODE";
    return false;
  }
  const FaultCallRow* row = nullptr;
  for (const FaultCallRow& candidate : kFaultCalls) {
    if (parts[0] == candidate.name) row = &candidate;
  }
  if (!row) {
    error = where + "names no call that can fail (" + FaultCallWords() + ")";
    return false;
  }
  if (!ParseCount(parts[1], 0xFFFFFFFFul, fault.n)) {
    error = where + "needs a call number N from 1";
    return false;
  }
  fault.call = row->call;
  fault.code = row->defaultCode;
  if (parts.size() == 3) {
    unsigned long code = 0;
    if (row->defaultCode == 0) {
      error = where + "gives a DOS error code to a DESQview call, which has none";
      return false;
    }
    // A DOS error code has to fit a byte, from 1 to 255.
    if (!ParseCount(parts[2], 255, code)) {
      error = where + "needs a DOS error code from 1 to 255";
      return false;
    }
    fault.code = std::uint16_t(code);
  }
  return true;
}

}  // namespace

const char* FaultCallName(FaultCall call) {
  return RowOf(call).name;
}

bool ParseFaults(const std::string& text, std::vector<Fault>& faults, std::string& error) {
  faults.clear();
  // Only a wholly empty text means no faults: "open:1," splits into a trailing empty entry, and
  // ParseFault rejects it as not CALL:N.
  if (text.empty()) return true;
  for (const std::string& entry : Split(text, ',')) {
    Fault fault;
    if (!ParseFault(entry, fault, error)) return false;
    // Only the same call with the same N is a duplicate; "open:1,open:2" fails the first and
    // second opens.
    for (const Fault& earlier : faults) {
      if (earlier.call == fault.call && earlier.n == fault.n) {
        error = "DESK_FAULTS: \"" + entry + "\" names a call that an earlier entry names";
        return false;
      }
    }
    faults.push_back(fault);
  }
  return true;
}

FaultInjector::FaultInjector(std::vector<Fault> faults, Trace& trace)
    : faults_(std::move(faults)), trace_(trace) {}

std::optional<std::uint16_t> FaultInjector::fails(FaultCall call) {
  // Counts start at zero and are incremented before the test, so the first call of a kind is n 1.
  // Every call is counted, whether or not it fails.
  unsigned long n = ++counts_[static_cast<std::size_t>(call)];
  for (const Fault& fault : faults_) {
    if (fault.call == call && fault.n == n) {
      // The trace gets, e.g., "fault open 2".
      trace_.line(std::string("fault ") + FaultCallName(call) + " " + std::to_string(n));
      return fault.code;
    }
  }
  return std::nullopt;
}

}  // namespace desk
