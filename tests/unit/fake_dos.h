// A fake DOS at the interrupt boundary: files in memory, standard output and error captured,
// error boxes recorded, and the end of the process thrown as ProgramExit.
#ifndef SKIPJACK_TESTS_UNIT_FAKE_DOS_H
#define SKIPJACK_TESTS_UNIT_FAKE_DOS_H

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "machine/host/interrupt_handler.h"

namespace fake_dos {

// Thrown when the program ends through DOS function 4Ch.
struct ProgramExit {
  int code;
};

struct ErrorBox {
  std::string text;
  int rows;
  int columns;
  int bh;
  std::uint16_t windowSegment;
};

struct OpenCall {
  std::string name;
  int mode;
};

// Installs itself as the interrupt handler for its lifetime.
class FakeDos : public InterruptHandler {
 public:
  FakeDos();
  ~FakeDos() override;
  void Interrupt(std::uint8_t vector, Registers& regs, std::vector<std::uint32_t>& stack) override;

  // What the program finds.
  std::map<std::string, std::string> files;  // by the name the program opens
  std::uint16_t readError = 0;               // when set, every read fails with it
  std::uint16_t closeError = 0;              // when set, every close fails with it
  std::uint16_t writeError = 0;              // when set, writes to standard output fail with it
  bool shortWrite = false;                   // writes to standard output take one byte less
  std::uint8_t currentDrive = 2;             // 0 for A
  std::string currentPath;                   // without drive and leading backslash

  // What the program did.
  std::vector<OpenCall> opens;
  std::vector<int> readCounts;  // CX of every read
  int closes = 0;
  int writes = 0;  // calls of function 40h on handle 1
  std::string standardOutput;
  std::string standardError;
  std::vector<ErrorBox> errorBoxes;

 private:
  struct Open {
    std::string data;
    std::size_t position;
  };
  void OpenFile(Registers& regs);
  void ReadFile(Registers& regs);
  void CloseFile(Registers& regs);
  void Write(Registers& regs);
  void CurrentDirectory(Registers& regs);
  void ErrorBoxCall(Registers& regs);
  std::map<std::uint16_t, Open> open_;
  std::uint16_t nextHandle_ = 5;
};

// Runs body; returns the exit code it ended the program with, or -1 when it returned.
int ExitCodeOf(const std::function<void()>& body);

}  // namespace fake_dos

#endif
