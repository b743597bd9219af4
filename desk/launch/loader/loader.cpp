// The DOS loader of the desk's DOSBox launch (LOADER.COM): reads the load request named by its
// argument, makes the request's drive and directory current, starts the program with DOS's EXEC
// and the command tail exactly as requested, and ends with the program's return code. The bytes
// of the tail never pass through a shell, so nothing in them can redirect or start anything.
#include <stdint.h>

#include "desk/launch/loader/load_request.h"
#include "dos/console.h"
#include "dos/dos_file.h"
#include "dos/dos_registers.h"
#include "dos/process.h"
#include "formats/dos_api.h"
#include "machine/machine.h"

namespace {

// EXEC's parameter block (function 4B00h).
struct [[gnu::packed]] ExecBlock {
  uint16_t environment;  // 0: a copy of the loader's
  uint32_t commandTail;  // far addresses, offset low
  uint32_t firstFcb;
  uint32_t secondFcb;
};

// Unopened FCBs as function 29h fills them: drive, name and extension, and the rest zero.
struct Fcb {
  uint8_t bytes[37];
};

// In the data the start-up zeroes: the request is larger than the stack should carry.
LoadRequest request;
uint8_t requestBytes[LoadRequestMaxSize + 1];
uint8_t commandTail[128];  // the length byte, the bytes, the CR
Fcb firstFcb, secondFcb;

// The characters of a zero-ended text.
TextView ZeroEnded(const char* text) {
  uint16_t length = 0;
  while (text[length] != 0) ++length;
  return TextView{text, length};
}

// Writes "Loader: ", what and the name on a line of standard output, then ends with code.
[[noreturn]] void Fail(const char* what, const char* name, uint8_t code) {
  ShortString<200> line;
  Assign(line, View("Loader: "));
  Append(line, ZeroEnded(what));
  Append(line, ZeroEnded(name));
  WriteLine(View(line));
  ExitProcess(code);
}

void ReadRequest() {
  char name[64];
  uint8_t length = CommandLineArgument(name, sizeof name - 1);
  name[length] = 0;
  uint16_t handle = 0, count = 0;
  uint16_t error = OpenFile(TextView{name, length}, dos_api::kOpenForReading, handle);
  if (error != 0) Fail("cannot open the load request ", name, static_cast<uint8_t>(error));
  error = ReadFile(handle, requestBytes, sizeof requestBytes, count);
  CloseFile(handle);
  if (error != 0) Fail("cannot read the load request ", name, static_cast<uint8_t>(error));
  if (!ParseLoadRequest(requestBytes, count, request)) {
    Fail("this is not a load request: ", name, dos_api::kInvalidData);  // not a well-formed request
  }
}

// Makes the request's drive current (function 0Eh, which reports nothing: 19h tells whether it
// took) and then its directory (3Bh).
void EnterDirectory() {
  Registers regs{};
  regs.AH = dos_api::kSelectDrive;
  regs.DL = static_cast<uint8_t>(request.drive - 'A');
  Interrupt(dos_api::kInterrupt, regs);
  regs = Registers{};
  regs.AH = dos_api::kCurrentDrive;
  Interrupt(dos_api::kInterrupt, regs);
  char drive[] = {request.drive, ':', 0};
  if (regs.AL != request.drive - 'A') Fail("there is no drive ", drive, dos_api::kInvalidDrive);
  regs = Registers{};
  regs.AH = dos_api::kChangeDirectory;
  SetDataAddress(regs, request.directory);
  Interrupt(dos_api::kInterrupt, regs);
  if (CallFailed(regs)) {
    Fail("cannot enter the directory ", request.directory, static_cast<uint8_t>(regs.AX));
  }
}

// Fills fcb from the file name at text with function 29h, as COMMAND.COM fills the two FCBs of a
// program's PSP from its first two parameters; returns where the name ended.
const uint8_t* ParseFcb(const uint8_t* text, Fcb& fcb) {
  Registers regs{};
  regs.AX = dos_api::kParseFileName << 8 | dos_api::kParseSkipSeparators;
  uint32_t from = FarAddress(text);
  regs.DS = static_cast<uint16_t>(from >> 16);
  regs.SI = static_cast<uint16_t>(from);
  uint32_t to = FarAddress(&fcb);
  regs.ES = static_cast<uint16_t>(to >> 16);
  regs.DI = static_cast<uint16_t>(to);
  Interrupt(dos_api::kInterrupt, regs);
  return text + (regs.SI - static_cast<uint16_t>(from));
}

// Starts the program with EXEC (4B00h) and waits for it; its return code (4Dh).
uint8_t RunProgram() {
  commandTail[0] = request.tailLength;
  for (uint8_t i = 0; i < request.tailLength; ++i) commandTail[1 + i] = request.tail[i];
  commandTail[1 + request.tailLength] = '\r';
  ParseFcb(ParseFcb(commandTail + 1, firstFcb), secondFcb);
  ExecBlock block = {0, FarAddress(commandTail), FarAddress(&firstFcb), FarAddress(&secondFcb)};
  Registers regs{};
  regs.AX = dos_api::kExec << 8;  // AL 00h: load and run
  SetDataAddress(regs, request.program);
  uint32_t far = FarAddress(&block);
  regs.ES = static_cast<uint16_t>(far >> 16);
  regs.BX = static_cast<uint16_t>(far);
  // From DOS 3.0 on, which DOSBox is, EXEC keeps SS:SP and every register but BX and DX, so the
  // interrupt code finds its stack as it left it.
  Interrupt(dos_api::kInterrupt, regs);
  if (CallFailed(regs)) Fail("cannot start ", request.program, static_cast<uint8_t>(regs.AX));
  regs = Registers{};
  regs.AH = dos_api::kReturnCode;
  Interrupt(dos_api::kInterrupt, regs);
  return regs.AL;
}

}  // namespace

void ProgramEntry() {
  ReadRequest();
  EnterDirectory();
  ExitProcess(RunProgram());
}
