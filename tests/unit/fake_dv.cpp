// The fake DESQview and DOS of the unit tests.
#include "fake_dv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <exception>

#include "desk/guest/guest_words.h"
#include "formats/dos_api.h"
#include "machine/host/message_stack.h"

namespace fakes {

namespace {

using namespace dv_api;

using desk::Far;

void Succeed(Registers& regs, std::uint16_t ax) {
  regs.Flags &= ~CarryFlag;
  regs.AX = ax;
}

void Fail(Registers& regs, std::uint16_t code) {
  regs.Flags |= CarryFlag;
  regs.AX = code;
}

// Goes through desk::Memory, so an access it refuses propagates to the caller, such as
// FlatMemory's std::out_of_range past a segment's end.
Bytes BytesOf(const desk::Memory& memory, std::uint32_t far, std::size_t count) {
  Bytes bytes(count);
  memory.read(far, bytes.data(), count);
  return bytes;
}

// A DOS name: the bytes at far up to its zero.
std::string ZeroEnded(const desk::Memory& memory, std::uint32_t far) {
  std::string name;
  // Reads one byte at a time until the zero, which is not included, advancing the address as far
  // plus the length so far.
  for (char c; memory.read(far + name.size(), &c, 1), c != 0;) name += c;
  return name;
}

// Every register inverted and the carry flipped: a register the machine layer loses or mixes up
// shows in what comes back.
void Echo(Registers& regs) {
  for (std::uint16_t* r :
       {&regs.AX, &regs.BX, &regs.CX, &regs.DX, &regs.BP, &regs.SI, &regs.DI, &regs.DS, &regs.ES})
    *r = std::uint16_t(~*r);
  // Only carry is flipped; the other flags are kept.
  regs.Flags ^= CarryFlag;
}

}  // namespace

Bytes BytesAt(std::uint32_t far, std::size_t count) {
  // A zero count returns empty without resolving the address, so an unmade address with no bytes
  // is not a failure.
  if (count == 0) return {};
  std::uint8_t* host = ResolveFarAddress(far);
  EXPECT_NE(host, nullptr) << "the program passed an address it never made";
  if (host == nullptr) return {};
  return Bytes(host, host + count);
}

Bytes B(std::initializer_list<int> values) {
  Bytes bytes;
  // Each value keeps only its low 8 bits, so B({0x1B, 0x101}) gives 1Bh, 01h.
  for (int value : values) bytes.push_back(static_cast<std::uint8_t>(value));
  return bytes;
}

Bytes B(const std::string& text) {
  return Bytes(text.begin(), text.end());
}

int ExitCodeOf(const std::function<void()>& body) {
  try {
    body();
  } catch (const ProgramEnd& end) {
    return end.code;
  }
  return -1;
}

FakeDv::FakeDv(Where where) : where_(where) {
  // Under the emulator nothing is installed; the fake is handed to dosrun instead.
  if (where_ == Where::kHostBuild) InstallInterruptServer(this);
}

FakeDv::~FakeDv() {
  if (where_ == Where::kHostBuild) InstallInterruptServer(nullptr);
}

void FakeDv::serve(std::uint8_t vector, Registers& regs, desk::Stack& stack, desk::Memory& memory) {
  // Cleared on every call, so finished() stays true only until the next interrupt after a DOS
  // exit.
  finished_ = false;
  Call call;
  call.vector = vector;
  call.in = regs;
  // The presence query uses the DOS vector but is answered as a register call, not as DOS.
  bool dos = vector == dos_api::kInterrupt && regs.AX != kPresenceCall;
  // With onlyDos, a call that is neither DOS nor the error box is recorded, but its registers are
  // left untouched.
  if (onlyDos && !dos && !call.IsRegisterCall(kCallErrorBox)) {
    ADD_FAILURE() << "unexpected interrupt " << std::hex << int(vector) << " AX=" << regs.AX;
  } else if (dos) {
    Dos(call, regs, memory);
  } else if (call.IsMessage()) {
    Message(call, stack, memory);
  } else {
    RegisterCall(call, regs, memory);
  }
  // Every call is recorded after it is handled, whether it succeeded or failed, with out holding
  // the registers given back.
  call.out = regs;
  calls.push_back(call);
}

// DESQview takes the handle and the parameters off the stack and pushes its results.
void FakeDv::Message(Call& call, desk::Stack& stack, desk::Memory& memory) {
  call.stack = Take(call, stack);
  // Data is captured before any answer is written into memory, so it shows what the program
  // pointed at.
  CaptureMessageData(call, memory);
  if (version == 0) {  // nobody answers: the stack stays as pushed
    // The values go back in the order they were taken: stack[0] was deepest, so it is pushed
    // first.
    for (std::uint32_t value : call.stack) stack.push(value);
    return;
  }
  // A position query is answered in memory even when nextResults or answer chooses the results.
  AnswerQuery(call, memory);
  Values results;
  // Precedence is a queued result list first, then the answer callback when it returns true, then
  // the defaults.
  if (!nextResults.empty()) {
    results = nextResults.front();
    nextResults.pop_front();
  } else if (!(answer && answer(call, results))) {
    DefaultResults(call, results, memory);
  }
  // results[0] is pushed first and so ends deepest; left records them in that order.
  for (std::uint32_t value : results) stack.push(value);
  call.left = results;
}

Values FakeDv::Take(const Call& call, desk::Stack& stack) const {
  std::size_t count = 0;
  // A count listed in takes for this BX wins in both builds. Otherwise the emulator build takes
  // none.
  auto listed = takes.find(call.in.BX);
  if (listed != takes.end()) {
    count = std::size_t(listed->second);
  } else if (where_ == Where::kHostBuild) {
    // The host machine hands its server the message call's own stack.
    auto host = dynamic_cast<const MessageStack*>(&stack);
    EXPECT_NE(host, nullptr) << "the host build's message call without its stack";
    if (host) count = host->values.size();
  }
  Values values(count);
  // Pops from the top, filling from the end. With slot 1, slot 2 and the handle pushed, the handle
  // lands in values[2] and slot 1 in values[0].
  for (std::size_t i = count; i-- > 0;) values[i] = stack.pop();
  return values;
}

void FakeDv::DefaultResults(const Call& call, Values& results, desk::Memory& memory) {
  // A BX not listed here leaves results empty, so nothing is pushed back.
  switch (call.in.BX) {
    case MessageBx(kMessageHandle, kSelectorOwnWindow):
      results = {ownWindow};
      return;
    case MessageBx(kMessageHandle, kSelectorOwnKeyboard):
      results = {ownKeyboard};
      return;
    case MessageBx(kMessageNew, kSelectorWindow):
      results = {newWindow};
      return;
    case MessageBx(kMessageNew, kSelectorKeyboard):
      results = {newKeyboard};
      return;
    case MessageBx(kMessageRead, kSelectorHandle): {
      // Each read message takes the next queued text. Once the queue is empty it returns a
      // zero-length read at the desk's area.
      std::string read = reads.empty() ? std::string() : reads.front();
      if (!reads.empty()) reads.pop_front();
      memory.write(memory.deskArea(), read.data(), read.size());
      results = {memory.deskArea(), std::uint32_t(read.size())};
      return;
    }
    case MessageBx(kMessageStatus, kSelectorHandle):
      // Each status message takes the next queued status, and 0 once the queue is empty.
      results = {statuses.empty() ? 0u : std::uint32_t(statuses.front())};
      if (!statuses.empty()) statuses.pop_front();
      return;
  }
}

// What a message points at, if it points at the program's memory at all.
Bytes FakeDv::TryBytesAt(const desk::Memory& memory, std::uint32_t far, std::size_t count) const {
  // A span running past its segment gives empty bytes: offset FFF0h with count 20h reaches 10010h,
  // beyond 10000h.
  if (count == 0 || (far & 0xFFFF) + count > 0x10000) return {};
  // The host build's memory ends the process at an address the program never made.
  if (where_ == Where::kHostBuild && ResolveFarAddress(far) == nullptr) return {};
  try {
    return BytesOf(memory, far, count);
  } catch (const std::exception&) {
    return {};
  }
}

void FakeDv::CaptureMessageData(Call& call, const desk::Memory& memory) const {
  const Values& s = call.stack;
  bool write = call.message() == kMessageWrite && s.size() >= 2;
  bool title = call.message() == kMessageNew && call.selector() == kSelectorWindow && s.size() >= 2;
  // Write messages and a new window's title point at their bytes with the address in stack[0] and
  // the length in the low 16 bits of stack[1].
  if (write || title) call.data = TryBytesAt(memory, s[0], std::uint16_t(s[1]));
  // Only an add-to with exactly five values records both text and attributes, from the pairs
  // stack[0]/stack[1] and stack[2]/stack[3].
  if (call.message() == kMessageAddTo && s.size() == 5) {
    call.data = TryBytesAt(memory, s[0], std::uint16_t(s[1]));
    call.attributes = TryBytesAt(memory, s[2], std::uint16_t(s[3]));
  }
}

// A stream of kind 01h asks for the window's position: the answer goes into its bytes 5 and 6.
void FakeDv::AnswerQuery(const Call& call, desk::Memory& memory) const {
  // Needs at least 7 captured bytes, with byte 1 the query kind. call.data is not changed, so it
  // keeps the stream as sent.
  if (!call.IsStream() || call.data.size() < 7 || call.data[1] != kKindQuery) return;
  const std::uint8_t answer[2] = {queryRow, queryColumn};
  // The answer goes to the stream's own address from stack[0]: the row at byte 5 and the column at
  // byte 6.
  memory.write(call.stack[0] + 5, answer, 2);
}

void FakeDv::RegisterCall(Call& call, Registers& regs, desk::Memory& memory) {
  // Error box and application start data are captured before any queued reply, so they are
  // recorded even when a reply overrides the registers.
  if (call.IsRegisterCall(kCallErrorBox))
    call.data = BytesOf(memory, Far(regs.ES, regs.DI), regs.BL);
  if (call.IsRegisterCall(kCallStartApplication))
    call.data = BytesOf(memory, Far(regs.ES, regs.DI), regs.BX);
  if (!registerReplies.empty()) {
    // A queued reply replaces the whole block, flags included, and skips every answer below, even
    // with version 0.
    regs = registerReplies.front();
    registerReplies.pop_front();
    return;
  }
  if (version == 0) return;  // no DESQview: nothing answers
  if (call.vector == kPresenceInterrupt && regs.AX == kPresenceCall) {
    regs.BX = version;
  } else if (call.IsRegisterCall(kCallIsObject)) {
    // Only the exact far address ES:DI equal to ownWindow, while ownWindowAlive, counts as an
    // object; anything else gets 0.
    regs.BX = (ownWindowAlive && Far(regs.ES, regs.DI) == ownWindow) ? kIsAnObject : 0;
  } else if (call.IsRegisterCall(kCallStartApplication)) {
    regs.BX = startSegment;
  } else if (!call.IsRegisterCall(kCallApiLevel) && !call.IsRegisterCall(kCallErrorBox) &&
             !call.IsRegisterCall(kCallPlaceWindow)) {
    Unknown(call, regs);
  }
}

void FakeDv::Dos(Call& call, Registers& regs, desk::Memory& memory) {
  switch (regs.AH) {
    case dos_api::kCurrentDrive:
      regs.AL = currentDrive;
      return;
    case dos_api::kOpen:
      return Open(call, regs, memory);
    case dos_api::kClose:
      return Close(regs);
    case dos_api::kRead:
      return Read(regs, memory);
    case dos_api::kWrite:
      return Write(call, regs, memory);
    case dos_api::kCurrentDirectory:
      return CurrentDirectory(regs, memory);
    // Only carry is cleared; every other register stays as loaded.
    case dos_api::kResizeMemory:  // the memory the program keeps: granted
      regs.Flags &= ~CarryFlag;
      return;
    case dos_api::kExit:
      // Exit does not throw here. finished() and exitCode() report it until the next call.
      finished_ = true;
      exitCode_ = regs.AL;
      return;
  }
  Unknown(call, regs);
}

// A register call the program's DESQview interface does not make is left alone; an unknown DOS
// function is a fault.
void FakeDv::Unknown(const Call& call, Registers& regs) {
  // With echoUnknown, unknown calls of every vector are echoed, DOS included, instead of failing.
  if (echoUnknown) return Echo(regs);
  if (call.vector == dos_api::kInterrupt)
    ADD_FAILURE() << "unexpected DOS function " << std::hex << regs.AX;
}

void FakeDv::Open(Call& call, Registers& regs, const desk::Memory& memory) {
  std::string name = ZeroEnded(memory, Far(regs.DS, regs.DX));
  // The name is recorded before the lookup, so Opens() lists failed opens too.
  call.data = B(name);
  auto file = files.find(name);
  if (file == files.end()) return Fail(regs, dos_api::kFileNotFound);
  // The access mode is in the low two bits of AL. Any mode but 0 is refused on a read-only file.
  if (file->second.readOnly && (regs.AL & 3) != 0) return Fail(regs, dos_api::kAccessDenied);
  // The handle holds the DosFile's address, not a copy, so later changes to that file's data or
  // errors show through it. Handles count up from 5 and are never reused.
  open_[nextHandle_] = {&file->second, 0};
  Succeed(regs, nextHandle_++);
}

void FakeDv::Read(Registers& regs, desk::Memory& memory) {
  auto open = open_.find(regs.BX);
  if (open == open_.end()) return Fail(regs, dos_api::kInvalidHandle);
  const DosFile& file = *open->second.first;
  // Checked on every read, so setting readError after the open still fails the next read, and the
  // position does not move.
  if (file.readError != 0) return Fail(regs, file.readError);
  std::size_t& position = open->second.second;
  // Clamps to what is left: 10 bytes at position 8 with CX 512 reads 2, and at the end a read
  // gives 0.
  std::size_t count = std::min<std::size_t>(regs.CX, file.data.size() - position);
  memory.write(Far(regs.DS, regs.DX), file.data.data() + position, count);
  position += count;
  Succeed(regs, std::uint16_t(count));
}

void FakeDv::Close(Registers& regs) {
  auto open = open_.find(regs.BX);
  if (open == open_.end()) return Fail(regs, dos_api::kInvalidHandle);
  // A close error leaves the handle open, so a later close can succeed once the error is cleared.
  if (open->second.first->closeError != 0) return Fail(regs, open->second.first->closeError);
  open_.erase(open);
  Succeed(regs, 0);
}

void FakeDv::Write(Call& call, Registers& regs, const desk::Memory& memory) {
  // Captured before the handle and error checks, so Writes() lists failed and short writes with
  // all CX bytes.
  call.data = BytesOf(memory, Far(regs.DS, regs.DX), regs.CX);
  std::string text(call.data.begin(), call.data.end());
  // Standard error always takes the whole text, ignoring writeError and shortWrite.
  if (regs.BX == 2) {
    standardError += text;
    return Succeed(regs, regs.CX);
  }
  EXPECT_EQ(regs.BX, 1) << "a write to a handle other than standard output or error";
  if (writeError != 0) return Fail(regs, writeError);
  // With shortWrite, CX 10 keeps 9 bytes and reports 9 in AX.
  std::uint16_t taken = shortWrite ? std::uint16_t(regs.CX - 1) : regs.CX;
  standardOutput += text.substr(0, taken);
  Succeed(regs, taken);
}

void FakeDv::CurrentDirectory(Registers& regs, desk::Memory& memory) {
  EXPECT_EQ(regs.DL, 0) << "the current directory is asked of the default drive";
  std::string path = currentPath.substr(0, 63);
  // The size plus one bytes from c_str() include the terminating zero, after at most 63
  // characters.
  memory.write(Far(regs.DS, regs.SI), path.c_str(), path.size() + 1);
  Succeed(regs, 0x0100);
}

std::vector<Call> FakeDv::Messages() const {
  std::vector<Call> result;
  for (const Call& call : calls)
    if (call.IsMessage()) result.push_back(call);
  return result;
}

std::vector<Bytes> FakeDv::Streams() const {
  std::vector<Bytes> result;
  for (const Call& call : calls)
    if (call.IsStream()) result.push_back(call.data);
  return result;
}

std::vector<Call> FakeDv::RegisterCalls(std::uint16_t ax) const {
  std::vector<Call> result;
  for (const Call& call : calls)
    if (call.IsRegisterCall(ax)) result.push_back(call);
  return result;
}

std::vector<Call> FakeDv::DosCalls(std::uint8_t ah) const {
  std::vector<Call> result;
  for (const Call& call : calls)
    if (call.IsDos(ah)) result.push_back(call);
  return result;
}

std::vector<ErrorBox> FakeDv::ErrorBoxes() const {
  std::vector<ErrorBox> boxes;
  // Rows come from CL, columns from CH and the window segment from DX, all as the program loaded
  // them.
  for (const Call& call : RegisterCalls(kCallErrorBox))
    boxes.push_back({std::string(call.data.begin(), call.data.end()), call.in.CL, call.in.CH,
                     call.in.BH, call.in.DX});
  return boxes;
}

std::vector<OpenCall> FakeDv::Opens() const {
  std::vector<OpenCall> opens;
  for (const Call& call : DosCalls(0x3D))
    opens.push_back({std::string(call.data.begin(), call.data.end()), call.in.AL});
  return opens;
}

std::vector<Bytes> FakeDv::Writes(std::uint16_t handle) const {
  std::vector<Bytes> writes;
  for (const Call& call : DosCalls(0x40))
    if (call.in.BX == handle) writes.push_back(call.data);
  return writes;
}

int FakeDv::Closes() const {
  // Counts every close call, failed ones included.
  return int(DosCalls(0x3E).size());
}

}  // namespace fakes
