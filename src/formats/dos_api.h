// DOS's numbers: its interrupt, the functions and the error codes that the program, its DOS
// loader, the desk and the tools use. Shared by all of them, so freestanding: <stdint.h> only.
#ifndef SKIPJACK_FORMATS_DOS_API_H
#define SKIPJACK_FORMATS_DOS_API_H

#include <stdint.h>

namespace dos_api {

// Every DOS function goes through interrupt 21h, its number in AH.
constexpr uint8_t kInterrupt = 0x21;

// The functions (AH).
constexpr uint8_t kSelectDrive = 0x0E;       // DL the drive, 0 for A; reports nothing
constexpr uint8_t kCurrentDrive = 0x19;      // AL the current drive, 0 for A
constexpr uint8_t kParseFileName = 0x29;     // DS:SI the text, ES:DI the FCB to fill
constexpr uint8_t kSetDate = 0x2B;           // also DESQview's presence check (dv_api.h)
constexpr uint8_t kChangeDirectory = 0x3B;   // DS:DX the zero-ended path
constexpr uint8_t kOpen = 0x3D;              // DS:DX the zero-ended name, AL the access mode
constexpr uint8_t kClose = 0x3E;             // BX the handle
constexpr uint8_t kRead = 0x3F;              // BX the handle, CX the count, DS:DX the buffer
constexpr uint8_t kWrite = 0x40;             // BX the handle, CX the count, DS:DX the bytes
constexpr uint8_t kCurrentDirectory = 0x47;  // DL the drive (0 the current), DS:SI 64 bytes
constexpr uint8_t kResizeMemory = 0x4A;      // ES the block, BX its new size in paragraphs
constexpr uint8_t kExec = 0x4B;        // AL 00h: load and run; DS:DX the name, ES:BX the block
constexpr uint8_t kExit = 0x4C;        // AL the exit code
constexpr uint8_t kReturnCode = 0x4D;  // AL the code of the program EXEC ran

// AL of function 29h: leading separators are skipped.
constexpr uint8_t kParseSkipSeparators = 0x01;

// The handles DOS opens for every program; files get the ones after the standard devices.
constexpr uint16_t kStandardOutput = 1;
constexpr uint16_t kStandardError = 2;

// The access modes of function 3Dh (AL's low three bits).
constexpr uint8_t kOpenForReading = 0x00;
constexpr uint8_t kOpenForWriting = 0x01;
constexpr uint8_t kOpenForBoth = 0x02;

// The error codes a failed call leaves in AX, with the carry flag set.
constexpr uint16_t kFileNotFound = 0x02;
constexpr uint16_t kPathNotFound = 0x03;
constexpr uint16_t kTooManyOpenFiles = 0x04;
constexpr uint16_t kAccessDenied = 0x05;
constexpr uint16_t kInvalidHandle = 0x06;
constexpr uint16_t kInsufficientMemory = 0x08;
constexpr uint16_t kInvalidAccessMode = 0x0C;
constexpr uint16_t kInvalidData = 0x0D;
constexpr uint16_t kInvalidDrive = 0x0F;
constexpr uint16_t kWriteFault = 0x1D;
constexpr uint16_t kReadFault = 0x1E;

}  // namespace dos_api

#endif
