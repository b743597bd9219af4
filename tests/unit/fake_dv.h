// A fake DESQview and DOS at the interrupt boundary, for the program's code in the host build and
// for programs run under dosrun's emulator: it records every interrupt with its registers and
// the message call's stack, answers as a test tells it, serves DOS files, standard output and
// error, and reports the program's end through DOS (which the host build throws as ProgramEnd).
#ifndef SKIPJACK_TESTS_UNIT_FAKE_DV_H
#define SKIPJACK_TESTS_UNIT_FAKE_DV_H

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "desk/desk.h"
#include "formats/dv_api.h"
#include "machine/host/interrupt_handler.h"

namespace fakes {

using Bytes = std::vector<std::uint8_t>;
using Values = std::vector<std::uint32_t>;

// One interrupt as the program issued it.
struct Call {
  std::uint8_t vector = 0;
  Registers in{};    // as the program loaded them
  Registers out{};   // as the fake gave them back
  Values stack;      // what a message took off the stack, the deepest first: slot 1 ... the handle
  Values left;       // what the fake left on the stack, first pushed first
  Bytes data;        // what the call points at: text, stream, title, image, name
  Bytes attributes;  // the attributes of a write with attributes

  bool IsMessage() const { return vector == dv_api::kInterrupt && in.AH == dv_api::kMessageCall; }
  std::uint8_t message() const { return in.BH; }
  std::uint8_t selector() const { return in.BL; }
  bool IsRegisterCall(std::uint16_t ax) const {
    return vector == dv_api::kInterrupt && !IsMessage() && in.AX == ax;
  }
  bool IsDos(std::uint8_t ah) const { return vector == 0x21 && in.AH == ah; }
  // A window stream: a write message whose bytes begin with 1Bh.
  bool IsStream() const {
    return IsMessage() && message() == dv_api::kMessageWrite && !data.empty() &&
           data[0] == dv_api::kStreamIntroducer;
  }
};

struct DosFile {
  std::string data;
  bool readOnly = false;         // opening it for writing fails with access denied
  std::uint16_t readError = 0;   // when set, reading it fails with this code
  std::uint16_t closeError = 0;  // when set, closing it fails with this code
};

// An error box as the program asked for it (call 101Fh).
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

// The fake serves the host build's program, installed as its interrupt server for its lifetime,
// or a program under the emulator, given to dosrun.
enum class Where { kHostBuild, kEmulator };

class FakeDv : public desk::InterruptServer {
 public:
  explicit FakeDv(Where where = Where::kHostBuild);
  ~FakeDv() override;
  FakeDv(const FakeDv&) = delete;
  FakeDv& operator=(const FakeDv&) = delete;

  void serve(std::uint8_t vector, Registers& regs, desk::Stack& stack,
             desk::Memory& memory) override;
  // True right after the call that ended the program through DOS, whose code exitCode() is; the
  // next call starts afresh, so that a test may run the program again.
  bool finished() const override { return finished_; }
  int exitCode() const override { return exitCode_; }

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
  std::deque<std::string> reads;  // keyboard reads in turn, in the desk's area; then empty reads
  std::deque<std::uint8_t> statuses;  // GetStatus answers in turn; 00h when none is left

  // Overrides: the next register calls give back exactly these registers; the next message
  // calls leave exactly these values; answer, when set and true, chooses a message's results.
  std::deque<Registers> registerReplies;
  std::deque<Values> nextResults;
  std::function<bool(const Call&, Values&)> answer;

  // How many values a message takes off the stack, by its BX (message and selector). In the host
  // build a message takes all that the program pushed; under the emulator, where the stack runs
  // on into the program's own, a message not listed takes none.
  std::map<std::uint16_t, int> takes;

  // A call the fake does not serve comes back with every register inverted and the carry flipped
  // (for the machine tests); otherwise it is a test failure, or for interrupts 10h and 15h left
  // alone.
  bool echoUnknown = false;
  // A test of the DOS layers: any call but DOS and the error box is a test failure.
  bool onlyDos = false;

  // DOS.
  std::map<std::string, DosFile> files;  // by the name the program opens
  std::uint8_t currentDrive = 4;         // E
  std::string currentPath = "DV";        // without drive and leading backslash
  std::uint16_t writeError = 0;          // when set, writes to standard output fail with it
  bool shortWrite = false;               // writes to standard output take one byte less
  std::string standardOutput;
  std::string standardError;

  // What the program did.
  std::vector<Call> calls;
  std::vector<Call> Messages() const;
  std::vector<Bytes> Streams() const;
  std::vector<Call> RegisterCalls(std::uint16_t ax) const;
  std::vector<Call> DosCalls(std::uint8_t ah) const;
  std::vector<ErrorBox> ErrorBoxes() const;
  std::vector<OpenCall> Opens() const;
  std::vector<Bytes> Writes(std::uint16_t handle) const;  // each write, failed ones too
  int Closes() const;

 private:
  void Message(Call& call, desk::Stack& stack, desk::Memory& memory);
  Values Take(const Call& call, desk::Stack& stack) const;
  void DefaultResults(const Call& call, Values& results, desk::Memory& memory);
  void RegisterCall(Call& call, Registers& regs, desk::Memory& memory);
  void Dos(Call& call, Registers& regs, desk::Memory& memory);
  void Open(Call& call, Registers& regs, const desk::Memory& memory);
  void Read(Registers& regs, desk::Memory& memory);
  void Close(Registers& regs);
  void Write(Call& call, Registers& regs, const desk::Memory& memory);
  void CurrentDirectory(Registers& regs, desk::Memory& memory);
  void Unknown(const Call& call, Registers& regs);
  void CaptureMessageData(Call& call, const desk::Memory& memory) const;
  void AnswerQuery(const Call& call, desk::Memory& memory) const;
  Bytes TryBytesAt(const desk::Memory& memory, std::uint32_t far, std::size_t count) const;

  Where where_;
  bool finished_ = false;
  int exitCode_ = 0;
  std::map<std::uint16_t, std::pair<const DosFile*, std::size_t>> open_;
  std::uint16_t nextHandle_ = 5;
};

// The bytes behind a far address of the host build's program.
Bytes BytesAt(std::uint32_t far, std::size_t count);

// Bytes from a list of values, and from text.
Bytes B(std::initializer_list<int> values);
Bytes B(const std::string& text);

// Runs body and returns the exit code the program ended with, or -1 when body returned.
int ExitCodeOf(const std::function<void()>& body);

}  // namespace fakes

#endif
