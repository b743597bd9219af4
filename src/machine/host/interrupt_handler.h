// The host build's interrupt boundary: every interrupt the program issues is handed to an
// installable server (the desk in the skipjack program, a fake in unit tests), with the
// program's memory behind far addresses and the message call's stack.
#ifndef SKIPJACK_MACHINE_HOST_INTERRUPT_HANDLER_H
#define SKIPJACK_MACHINE_HOST_INTERRUPT_HANDLER_H

#include <cstdint>

#include "desk/desk.h"

// Thrown out of the interrupt after which the server says the program has ended (through DOS
// function 4Ch), to whoever runs the program: the host's main, a test, a fuzz target.
struct ProgramEnd {
  int code;
};

// Installs the server of every later interrupt (not owned).
void InstallInterruptServer(desk::InterruptServer* server);

// Sets what CommandLineArgument returns; nullptr for no argument.
void SetCommandLineArgument(const char* argument);

// Host pointers behind far addresses: FarAddress gives out segments that map to host memory.
// Resolve returns the host pointer for a far address, or nullptr when no segment was given out
// for it.
std::uint8_t* ResolveFarAddress(std::uint32_t far);

// The far address of a 64 KiB area that the interrupt server owns, for data it hands the
// program by address.
std::uint32_t DeskAreaAddress();

#endif
