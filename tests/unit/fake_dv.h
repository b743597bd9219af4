// A fake DESQview and DOS at the interrupt boundary: records every interrupt with its registers
// and the message call's stack exactly as pushed, answers as a test tells it, serves the DOS
// files of a launch, and throws ProgramEnd when the program ends.
#ifndef SKIPJACK_TESTS_UNIT_FAKE_DV_H
#define SKIPJACK_TESTS_UNIT_FAKE_DV_H

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "machine/host/interrupt_handler.h"

namespace fake_dv {

using Bytes = std::vector<std::uint8_t>;

// Thrown when the program ends through DOS function 4Ch.
struct ProgramEnd {
  int code;
};

// One interrupt as the program issued it.
struct Call {
  std::uint8_t vector = 0;
  Registers in{};                    // as the program loaded them
  Registers out{};                   // as the fake gave them back
  std::vector<std::uint32_t> stack;  // a message call's stack as pushed: slot 1 first, handle last
  std::vector<std::uint32_t> left;   // what the fake left on the stack, first pushed first
  Bytes data;                        // what the call points at: text, stream, title, image, name
  Bytes attributes;                  // the attributes of a write with attributes

  bool IsMessage() const { return vector == 0x15 && in.AH == 0x12; }
  std::uint8_t message() const { return in.BH; }
  std::uint8_t selector() const { return in.BL; }
  bool IsRegisterCall(std::uint16_t ax) const {
    return vector == 0x15 && !IsMessage() && in.AX == ax;
  }
  bool IsDos(std::uint8_t ah) const { return vector == 0x21 && in.AH == ah; }
  // A window stream: a write message whose bytes begin with 1Bh.
  bool IsStream() const {
    return IsMessage() && message() == 0x05 && !data.empty() && data[0] == 0x1B;
  }
};

struct DosFile {
  std::string data;
  bool readOnly = false;    // opening it for writing fails with access denied
  bool readFails = false;   // reading it fails with a read fault
  bool closeFails = false;  // closing it fails with an invalid handle
};

// Installs itself as the interrupt handler for its lifetime.
class FakeDv : public InterruptHandler {
 public:
  FakeDv();
  ~FakeDv() override;
  void Interrupt(std::uint8_t vector, Registers& regs, std::vector<std::uint32_t>& stack) override;

  // What DESQview answers. A version of 0 is no DESQview at all: nothing on interrupt 15h is
  // answered and the version query leaves BX alone.
  std::uint16_t version = 0x0201;
  std::uint32_t ownWindow = 0x2A000010;
  std::uint32_t ownKeyboard = 0x2A000020;
  std::uint32_t newWindow = 0x2B000010;
  std::uint32_t newKeyboard = 0x2B000020;
  bool ownWindowAlive = true;           // 1016h answers FFFFh for the own window
  std::uint16_t startSegment = 0x3000;  // BX of 102Ch; 0 starts nothing
  std::uint8_t queryRow = 5;            // the answer to a position query
  std::uint8_t queryColumn = 10;
  std::deque<std::string> reads;      // keyboard reads in turn; when none is left, empty reads
  std::deque<std::uint8_t> statuses;  // GetStatus answers in turn; 00h when none is left

  // Overrides: the next register calls give back exactly these registers; the next message
  // calls leave exactly these values; answer, when set and true, chooses a message's results.
  std::deque<Registers> registerReplies;
  std::deque<std::vector<std::uint32_t>> nextResults;
  std::function<bool(const Call&, std::vector<std::uint32_t>&)> answer;

  // DOS.
  std::map<std::string, DosFile> files;
  std::uint8_t currentDrive = 4;   // E
  std::string currentPath = "DV";  // without drive and leading backslash
  std::string standardOutput;

  // What the program did.
  std::vector<Call> calls;
  std::vector<Call> Messages() const;
  std::vector<Bytes> Streams() const;
  std::vector<Call> RegisterCalls(std::uint16_t ax) const;
  std::vector<Call> DosCalls(std::uint8_t ah) const;

 private:
  void Message(Call& call, Registers& regs, std::vector<std::uint32_t>& stack);
  void DefaultResults(const Call& call, std::vector<std::uint32_t>& results);
  void RegisterCall(Call& call, Registers& regs);
  void Dos(Call& call, Registers& regs);
  void Open(Call& call, Registers& regs);
  void Read(Registers& regs);
  void Close(Registers& regs);
  void Write(Call& call, Registers& regs);
  void CaptureMessageData(Call& call) const;
  void AnswerQuery(const Call& call) const;

  std::uint8_t readArea_[1024] = {};
  std::map<std::uint16_t, std::pair<const DosFile*, std::size_t>> open_;
  std::uint16_t nextHandle_ = 5;
};

// The bytes behind a far address of the program.
Bytes BytesAt(std::uint32_t far, std::size_t count);

// Bytes from a list of values, and from text.
Bytes B(std::initializer_list<int> values);
Bytes B(const std::string& text);

// Runs body and returns the exit code the program ended with, or -1 when body returned.
int ExitCodeOf(const std::function<void()>& body);

}  // namespace fake_dv

#endif
