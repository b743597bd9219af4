// The end of the process through DOS function 4Ch, and the run-time's I/O-error stop.
#ifndef SKIPJACK_DOS_PROCESS_H
#define SKIPJACK_DOS_PROCESS_H

#include <stdint.h>

// Ends the process with the exit code.
[[noreturn]] void ExitProcess(uint8_t code);

// Reports an I/O error that the program does not handle itself in one line on standard error,
// then ends the process with the error number as exit code.
[[noreturn]] void IoErrorStop(uint16_t error);

#endif
