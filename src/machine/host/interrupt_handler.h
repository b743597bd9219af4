// The host build's interrupt boundary: every interrupt the program issues is handed to an
// installable handler (the desk in the skipjack program, a fake in unit tests).
#ifndef SKIPJACK_MACHINE_HOST_INTERRUPT_HANDLER_H
#define SKIPJACK_MACHINE_HOST_INTERRUPT_HANDLER_H

#include <cstdint>
#include <string>
#include <vector>

#include "machine/registers.h"

class InterruptHandler {
 public:
  virtual ~InterruptHandler() = default;
  // Serves one interrupt. `stack` holds the 32-bit values the message call pushed, the last one
  // pushed at the back; the handler pops what it takes and pushes its results.
  virtual void Interrupt(std::uint8_t vector, Registers& regs,
                         std::vector<std::uint32_t>& stack) = 0;
};

// Installs the handler that serves every later interrupt (not owned).
void InstallInterruptHandler(InterruptHandler* handler);

// Sets what CommandLineArgument returns; nullptr for no argument.
void SetCommandLineArgument(const char* argument);

// Host pointers behind far addresses: FarAddress gives out segments that map to host memory.
// Resolve returns the host pointer for a far address, or nullptr when no segment was given out
// for it.
std::uint8_t* ResolveFarAddress(std::uint32_t far);

// The far address of a 64 KiB area that the interrupt handler owns, for data it hands the
// program by address.
std::uint32_t DeskAreaAddress();

#endif
