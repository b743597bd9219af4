// A fuzzed list of injected failures beside a target's input, as DESK_FAULTS would give it.
#ifndef SKIPJACK_TESTS_FUZZ_FAULT_CHOICE_H
#define SKIPJACK_TESTS_FUZZ_FAULT_CHOICE_H

#include <cstddef>
#include <cstdint>
#include <vector>

#include "desk/core/faults.h"

namespace fuzz {

// The byte that opens a fault list at the front of an input.
constexpr std::uint8_t kFaultListMark = 0xFA;

// Takes a fault list off the front of the input, when it starts with kFaultListMark: then a
// count byte (modulo 4) and per fault three bytes: the call (modulo the number of calls), the
// call's number N (modulo 16, plus 1) and the DOS error code (0: the call's own; ignored for a
// DESQview call). An entry that names the same call as an earlier one is left out. The list is
// read as DESK_FAULTS text, so the setting's parser takes every list the fuzzer makes.
std::vector<desk::Fault> TakeFaults(const std::uint8_t*& data, std::size_t& size);

// Whether a program that stopped with exit code may have stopped for one of the faults: the
// I/O-error stop ends with the failed call's DOS error code.
bool IsInjectedCode(const std::vector<desk::Fault>& faults, int code);

}  // namespace fuzz

#endif
