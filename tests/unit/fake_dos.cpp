// A fake DOS at the interrupt boundary for the unit tests.
#include "fake_dos.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace fake_dos {

namespace {

// Builds the 32-bit far form that ResolveFarAddress takes, with the segment in the high half and
// the offset in the low half. A null result is reported as a test failure but is still returned.
std::uint8_t* At(std::uint16_t segment, std::uint16_t offset) {
  std::uint8_t* host = ResolveFarAddress((std::uint32_t(segment) << 16) | offset);
  EXPECT_NE(host, nullptr) << "the program passed an address it never made";
  return host;
}

// This is the DOS error convention every handler below uses: carry is set and the error code goes
// in AX. Succeed clears carry instead and puts the result in AX.
void Fail(Registers& regs, std::uint16_t code) {
  regs.Flags |= CarryFlag;
  regs.AX = code;
}

void Succeed(Registers& regs, std::uint16_t ax) {
  regs.Flags &= ~CarryFlag;
  regs.AX = ax;
}

}  // namespace

FakeDos::FakeDos() {
  InstallInterruptHandler(this);
}

FakeDos::~FakeDos() {
  InstallInterruptHandler(nullptr);
}

void FakeDos::Interrupt(std::uint8_t vector, Registers& regs, std::vector<std::uint32_t>&) {
  // Interrupt 15h with AX 101Fh is recorded as an error box. Any vector other than 21h is a test
  // failure and leaves the registers untouched.
  if (vector == 0x15 && regs.AX == 0x101F) return ErrorBoxCall(regs);
  if (vector != 0x21) {
    ADD_FAILURE() << "unexpected interrupt " << int(vector) << " AX=" << regs.AX;
    return;
  }
  switch (regs.AH) {
    case 0x3D:
      return OpenFile(regs);
    case 0x3F:
      return ReadFile(regs);
    case 0x3E:
      return CloseFile(regs);
    case 0x40:
      return Write(regs);
    case 0x19:
      regs.AL = currentDrive;
      return;
    case 0x47:
      return CurrentDirectory(regs);
    case 0x4C:
      // Ending the program unwinds out of the program's code as an exception carrying AL, which
      // ExitCodeOf catches.
      throw ProgramExit{regs.AL};
    default:
      ADD_FAILURE() << "unexpected DOS function AX=" << regs.AX;
  }
}

void FakeDos::OpenFile(Registers& regs) {
  std::string name(reinterpret_cast<const char*>(At(regs.DS, regs.DX)));
  // The name at DS:DX and the mode in AL are recorded before the lookup, so failed opens are
  // listed too.
  opens.push_back({name, regs.AL});
  auto file = files.find(name);
  if (file == files.end()) return Fail(regs, 2);  // file not found
  // The handle gets its own copy of the contents at position 0, so changing files after the open
  // does not change what it reads. Handles count up from 5 and are never reused.
  open_[nextHandle_] = {file->second, 0};
  Succeed(regs, nextHandle_++);
}

void FakeDos::ReadFile(Registers& regs) {
  // CX is recorded before any check, so failed reads appear in readCounts too.
  readCounts.push_back(regs.CX);
  auto file = open_.find(regs.BX);
  if (file == open_.end()) return Fail(regs, 6);  // invalid handle
  if (readError != 0) return Fail(regs, readError);
  Open& f = file->second;
  // Clamps to what is left: 10 bytes at position 8 with CX 512 reads 2, and at the end a read
  // gives 0.
  std::size_t count = std::min<std::size_t>(regs.CX, f.data.size() - f.position);
  std::copy_n(f.data.data() + f.position, count, At(regs.DS, regs.DX));
  f.position += count;
  Succeed(regs, std::uint16_t(count));
}

void FakeDos::CloseFile(Registers& regs) {
  // Counted first, so failing closes are counted too. With closeError set the handle stays open.
  ++closes;
  if (closeError != 0) return Fail(regs, closeError);
  if (open_.erase(regs.BX) == 0) return Fail(regs, 6);
  Succeed(regs, regs.AX);
}

void FakeDos::Write(Registers& regs) {
  std::string text(reinterpret_cast<const char*>(At(regs.DS, regs.DX)), regs.CX);
  // Standard error takes the whole text and ignores writeError and shortWrite.
  if (regs.BX == 2) {
    standardError += text;
    return Succeed(regs, regs.CX);
  }
  EXPECT_EQ(regs.BX, 1) << "a write to a handle other than standard output or error";
  // Counted for every handle but 2, before writeError is checked.
  ++writes;
  if (writeError != 0) return Fail(regs, writeError);
  // With shortWrite, CX 10 keeps 9 bytes and reports 9 in AX.
  std::uint16_t taken = shortWrite ? regs.CX - 1 : regs.CX;
  standardOutput += text.substr(0, taken);
  Succeed(regs, taken);
}

void FakeDos::CurrentDirectory(Registers& regs) {
  EXPECT_EQ(regs.DL, 0) << "the current directory is asked of the default drive";
  std::uint8_t* buffer = At(regs.DS, regs.SI);
  std::string path = currentPath.substr(0, 63);
  std::copy(path.begin(), path.end(), buffer);
  // At most 63 characters are copied, followed by a terminating zero.
  buffer[path.size()] = 0;
  Succeed(regs, 0x0100);
}

void FakeDos::ErrorBoxCall(Registers& regs) {
  const char* text = reinterpret_cast<const char*>(At(regs.ES, regs.DI));
  // BL is the text's length, CL the rows, CH the columns and DX the window segment. The registers
  // come back unchanged.
  errorBoxes.push_back({std::string(text, regs.BL), regs.CL, regs.CH, regs.BH, regs.DX});
}

int ExitCodeOf(const std::function<void()>& body) {
  try {
    body();
  } catch (const ProgramExit& exit) {
    return exit.code;
  }
  // -1 marks a body that returned without ending the program. Other exceptions pass through.
  return -1;
}

}  // namespace fake_dos
