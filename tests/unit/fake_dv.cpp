// The fake DESQview and DOS of the unit tests.
#include "fake_dv.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "machine/machine.h"

namespace fake_dv {

namespace {

std::uint32_t Far(std::uint16_t segment, std::uint16_t offset) {
  return (std::uint32_t(segment) << 16) | offset;
}

void Succeed(Registers& regs, std::uint16_t ax) {
  regs.Flags &= ~CarryFlag;
  regs.AX = ax;
}

void Fail(Registers& regs, std::uint16_t code) {
  regs.Flags |= CarryFlag;
  regs.AX = code;
}

// What a message points at, if it points at the program's memory at all.
Bytes TryBytesAt(std::uint32_t far, std::size_t count) {
  if (count == 0 || ResolveFarAddress(far) == nullptr) return {};
  return BytesAt(far, count);
}

}  // namespace

Bytes BytesAt(std::uint32_t far, std::size_t count) {
  if (count == 0) return {};
  std::uint8_t* host = ResolveFarAddress(far);
  EXPECT_NE(host, nullptr) << "the program passed an address it never made";
  if (host == nullptr) return {};
  return Bytes(host, host + count);
}

Bytes B(std::initializer_list<int> values) {
  Bytes bytes;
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

FakeDv::FakeDv() {
  InstallInterruptHandler(this);
}

FakeDv::~FakeDv() {
  InstallInterruptHandler(nullptr);
}

void FakeDv::Interrupt(std::uint8_t vector, Registers& regs, std::vector<std::uint32_t>& stack) {
  Call call;
  call.vector = vector;
  call.in = regs;
  call.stack = stack;
  bool isMessage = call.IsMessage();
  if (vector == 0x21 && regs.AX != 0x2B01) {
    Dos(call, regs);
  } else if (isMessage) {
    Message(call, regs, stack);
  } else {
    RegisterCall(call, regs);
  }
  call.out = regs;
  calls.push_back(call);
  if (call.IsDos(0x4C)) throw ProgramEnd{regs.AL};
}

// DESQview takes the handle and the parameters off the stack and pushes its results.
void FakeDv::Message(Call& call, Registers&, std::vector<std::uint32_t>& stack) {
  CaptureMessageData(call);
  if (version == 0) return;  // nobody answers: the stack stays as pushed
  AnswerQuery(call);
  std::vector<std::uint32_t> results;
  if (!nextResults.empty()) {
    results = nextResults.front();
    nextResults.pop_front();
  } else if (!(answer && answer(call, results))) {
    DefaultResults(call, results);
  }
  stack = results;
  call.left = results;
}

void FakeDv::DefaultResults(const Call& call, std::vector<std::uint32_t>& results) {
  switch ((call.message() << 8) | call.selector()) {
    case 0x0001:
      results = {ownWindow};
      return;
    case 0x0005:
      results = {ownKeyboard};
      return;
    case 0x0108:
      results = {newWindow};
      return;
    case 0x010A:
      results = {newKeyboard};
      return;
    case 0x0400: {
      std::string read = reads.empty() ? std::string() : reads.front();
      if (!reads.empty()) reads.pop_front();
      std::memcpy(readArea_, read.data(), std::min(read.size(), sizeof readArea_));
      results = {FarAddress(readArea_), std::uint32_t(read.size())};
      return;
    }
    case 0x0F00:
      results = {statuses.empty() ? 0u : std::uint32_t(statuses.front())};
      if (!statuses.empty()) statuses.pop_front();
      return;
  }
}

void FakeDv::CaptureMessageData(Call& call) const {
  const auto& s = call.stack;
  bool write = call.message() == 0x05 && s.size() >= 2;
  bool title = call.message() == 0x01 && call.selector() == 0x08 && s.size() >= 2;
  if (write || title) call.data = TryBytesAt(s[0], std::uint16_t(s[1]));
  if (call.message() == 0x0A && s.size() == 5) {
    call.data = TryBytesAt(s[0], std::uint16_t(s[1]));
    call.attributes = TryBytesAt(s[2], std::uint16_t(s[3]));
  }
}

// A stream of kind 01h asks for the window's position: the answer goes into its bytes 5 and 6.
void FakeDv::AnswerQuery(const Call& call) const {
  if (!call.IsStream() || call.data.size() < 7 || call.data[1] != 0x01) return;
  std::uint8_t* stream = ResolveFarAddress(call.stack[0]);
  stream[5] = queryRow;
  stream[6] = queryColumn;
}

void FakeDv::RegisterCall(Call& call, Registers& regs) {
  if (call.IsRegisterCall(0x101F)) call.data = BytesAt(Far(regs.ES, regs.DI), regs.BL);
  if (call.IsRegisterCall(0x102C)) call.data = BytesAt(Far(regs.ES, regs.DI), regs.BX);
  if (!registerReplies.empty()) {
    regs = registerReplies.front();
    registerReplies.pop_front();
    return;
  }
  if (version == 0) return;  // no DESQview: nothing answers
  if (regs.AX == 0x2B01) regs.BX = version;
  if (call.IsRegisterCall(0x1016))
    regs.BX = (ownWindowAlive && Far(regs.ES, regs.DI) == ownWindow) ? 0xFFFF : 0;
  if (call.IsRegisterCall(0x102C)) regs.BX = startSegment;
}

void FakeDv::Dos(Call& call, Registers& regs) {
  switch (regs.AH) {
    case 0x3D:
      return Open(call, regs);
    case 0x3F:
      return Read(regs);
    case 0x3E:
      return Close(regs);
    case 0x40:
      return Write(call, regs);
    case 0x19:
      regs.AL = currentDrive;
      return;
    case 0x47: {
      std::uint8_t* buffer = ResolveFarAddress(Far(regs.DS, regs.SI));
      std::memcpy(buffer, currentPath.c_str(), currentPath.size() + 1);
      return Succeed(regs, 0x0100);
    }
    case 0x4C:
      return;
  }
  ADD_FAILURE() << "unexpected DOS function " << std::hex << int(regs.AH);
}

void FakeDv::Open(Call& call, Registers& regs) {
  const char* name = reinterpret_cast<const char*>(ResolveFarAddress(Far(regs.DS, regs.DX)));
  call.data = B(std::string(name));
  auto file = files.find(name);
  if (file == files.end()) return Fail(regs, 0x0002);
  if (file->second.readOnly && (regs.AL & 3) != 0) return Fail(regs, 0x0005);
  open_[nextHandle_] = {&file->second, 0};
  Succeed(regs, nextHandle_++);
}

void FakeDv::Read(Registers& regs) {
  auto open = open_.find(regs.BX);
  if (open == open_.end()) return Fail(regs, 0x0006);
  const DosFile& file = *open->second.first;
  if (file.readFails) return Fail(regs, 0x001E);
  std::size_t& position = open->second.second;
  std::size_t count = std::min<std::size_t>(regs.CX, file.data.size() - position);
  if (count > 0)
    std::memcpy(ResolveFarAddress(Far(regs.DS, regs.DX)), file.data.data() + position, count);
  position += count;
  Succeed(regs, std::uint16_t(count));
}

void FakeDv::Close(Registers& regs) {
  auto open = open_.find(regs.BX);
  if (open == open_.end() || open->second.first->closeFails) return Fail(regs, 0x0006);
  open_.erase(open);
  Succeed(regs, 0);
}

void FakeDv::Write(Call& call, Registers& regs) {
  call.data = BytesAt(Far(regs.DS, regs.DX), regs.CX);
  if (regs.BX == 1) standardOutput.append(call.data.begin(), call.data.end());
  Succeed(regs, regs.CX);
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

}  // namespace fake_dv
