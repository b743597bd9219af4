// A .COM program run in 16-bit real mode on the emulator, its interrupts served on the host.
#include "tools/dosrun/com_run.h"

#include <unicorn/unicorn.h>

#include <cstdio>
#include <cstring>
#include <limits>
#include <stdexcept>

#include "formats/dos_api.h"
#include "formats/dv_api.h"
#include "tools/dosrun/cpu_registers.h"
#include "tools/dosrun/guest_memory.h"
#include "tools/dosrun/guest_stack.h"
#include "tools/dosrun/layout.h"
#include "tools/dosrun/psp.h"
#include "tools/dosrun/unicorn_call.h"

namespace dosrun {

namespace {

constexpr std::uint16_t kStartSp = 0xFFFE;
constexpr std::uint32_t kInitialFlags = 0x0202;  // interrupts enabled, as DOS starts a program
constexpr std::uint64_t kNoEndAddress = std::numeric_limits<std::uint64_t>::max();
// The interrupt handlers of DOS, DESQview, the BIOS and resident programs run on the program's
// stack and leave what they used below its stack pointer overwritten; the program keeps 1 KiB
// for them (see com.ld). Each interrupt served here overwrites that much with this byte, so that
// a program that still uses memory below its stack pointer (a local of a routine that has
// returned, say) meets the same change as under DOS.
constexpr std::uint16_t kHandlerStackUse = 0x400;
constexpr std::uint8_t kHandlerStackByte = 0xCC;

std::string Hex(unsigned value, int digits) {
  char text[16];
  std::snprintf(text, sizeof text, "%0*X", digits, value);
  return text;
}

std::string Wild(const std::string& what) {
  return "the program ran wild: " + what;
}

// A keyboard read is the message ReadObject: interrupt 15h, AH = 12h, BH = 04h.
bool IsKeyboardRead(std::uint8_t vector, const Registers& regs) {
  return vector == dv_api::kInterrupt && regs.AH == dv_api::kMessageCall &&
         regs.BH == dv_api::kMessageRead;
}

bool IsKeepMemory(std::uint8_t vector, const Registers& regs) {
  return vector == dos_api::kInterrupt && regs.AH == dos_api::kResizeMemory;
}

class Engine {
 public:
  Engine() { Check(uc_open(UC_ARCH_X86, UC_MODE_16, &uc_), "open a 16-bit x86 engine"); }
  ~Engine() { (void)uc_close(uc_); }  // nothing is left to save if closing fails
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;
  uc_engine* get() const { return uc_; }

 private:
  uc_engine* uc_ = nullptr;
};

// As DOS does: the PSP, the image after it, and a zero word on top of the stack, so that a
// return from the entry reaches the INT 20h at the PSP's start.
void LoadProgram(GuestMemory& memory, const std::vector<std::uint8_t>& image,
                 const std::string& argument) {
  if (image.size() > kLargestImage) throw std::invalid_argument("too large for a .COM program");
  Psp psp = BuildPsp(argument, kDeskSegment);
  std::memcpy(memory.at(Linear(kProgramSegment, 0), psp.size()), psp.data(), psp.size());
  if (!image.empty())
    std::memcpy(memory.at(Linear(kProgramSegment, kImageOffset), image.size()), image.data(),
                image.size());
  std::memset(memory.at(Linear(kProgramSegment, kStartSp), 2), 0, 2);
}

// All of the guest's memory is mapped, but only the program's own segment may be executed.
void MapMemory(uc_engine* uc, GuestMemory& memory) {
  const std::uint32_t start = Linear(kProgramSegment, 0), end = start + 0x10000;
  Check(uc_mem_map_ptr(uc, 0, start, UC_PROT_READ | UC_PROT_WRITE, memory.data()),
        "map the memory below the program");
  Check(uc_mem_map_ptr(uc, start, end - start, UC_PROT_ALL, memory.data() + start),
        "map the program's segment");
  Check(uc_mem_map_ptr(uc, end, memory.size() - end, UC_PROT_READ | UC_PROT_WRITE,
                       memory.data() + end),
        "map the memory above the program");
}

void SetStartRegisters(uc_engine* uc) {
  for (int id : {UC_X86_REG_CS, UC_X86_REG_DS, UC_X86_REG_ES, UC_X86_REG_SS})
    WriteRegister(uc, id, kProgramSegment);
  WriteRegister(uc, UC_X86_REG_SP, kStartSp);
  std::uint32_t flags = kInitialFlags;
  Check(uc_reg_write(uc, UC_X86_REG_EFLAGS, &flags), "write the flags");
}

class Run {
 public:
  Run(uc_engine* uc, GuestMemory& memory, desk::InterruptServer& server, std::uint64_t budget,
      StopAt stopAt, Profile* profile)
      : uc_(uc),
        memory_(memory),
        server_(server),
        budget_(budget),
        stopAt_(stopAt),
        profile_(profile) {
    result_.lowestSp = kStartSp;
    if (profile_) profile_->assign(0x10000, 0);
  }

  RunResult go();

 private:
  static void OnInterrupt(uc_engine*, std::uint32_t number, void* self);
  static void OnInstruction(uc_engine*, std::uint64_t, std::uint32_t, void* self);
  static bool OnBadAccess(uc_engine*, uc_mem_type type, std::uint64_t address, int, std::int64_t,
                          void* self);

  template <typename Action>
  void guarded(Action action);
  void addHooks();
  void interrupt(std::uint32_t number);
  void serve(std::uint8_t vector);
  void useStackBelow(std::uint16_t ss, std::uint16_t sp);
  void badAccess(uc_mem_type type, std::uint64_t address);
  void fail(const std::string& why);
  void stop();
  std::string where() const;

  uc_engine* uc_;
  GuestMemory& memory_;
  desk::InterruptServer& server_;
  std::uint64_t budget_;
  StopAt stopAt_;
  Profile* profile_;
  RunResult result_;
};

RunResult Run::go() {
  addHooks();
  uc_err error = uc_emu_start(uc_, Linear(kProgramSegment, kImageOffset), kNoEndAddress, 0, 0);
  if (!result_.exited && !result_.atFirstRead && result_.failure.empty()) {
    if (error == UC_ERR_INSN_INVALID)
      fail(Wild("an invalid instruction (" + where() + ")"));
    else if (error != UC_ERR_OK)
      fail(Wild(std::string(uc_strerror(error)) + " (" + where() + ")"));
    else
      fail(Wild("it halted without ending through DOS (" + where() + ")"));
  }
  return result_;
}

void Run::addHooks() {
  uc_hook hook;
  Check(
      uc_hook_add(uc_, &hook, UC_HOOK_INTR, reinterpret_cast<void*>(&Run::OnInterrupt), this, 1, 0),
      "hook the interrupts");
  Check(uc_hook_add(uc_, &hook, UC_HOOK_CODE, reinterpret_cast<void*>(&Run::OnInstruction), this, 1,
                    0),
        "hook the instructions");
  Check(uc_hook_add(uc_, &hook, UC_HOOK_MEM_INVALID, reinterpret_cast<void*>(&Run::OnBadAccess),
                    this, 1, 0),
        "hook the invalid accesses");
}

// Hooks are called from the emulator's C code, which no exception may cross.
template <typename Action>
void Run::guarded(Action action) {
  try {
    action();
  } catch (const GuestFault& fault) {
    fail(Wild(std::string("it handed the desk an address where ") + fault.what()));
  } catch (const std::exception& error) {
    fail(error.what());
  }
}

void Run::OnInterrupt(uc_engine*, std::uint32_t number, void* self) {
  auto run = static_cast<Run*>(self);
  run->guarded([run, number] { run->interrupt(number); });
}

void Run::OnInstruction(uc_engine*, std::uint64_t address, std::uint32_t, void* self) {
  auto run = static_cast<Run*>(self);
  // Only the program's own segment may be executed, so the offset is the address less its start.
  if (run->profile_) ++(*run->profile_)[(address - Linear(kProgramSegment, 0)) & 0xFFFF];
  run->guarded([run] {
    std::uint16_t sp = ReadRegister(run->uc_, UC_X86_REG_SP);
    if (sp < run->result_.lowestSp) run->result_.lowestSp = sp;
  });
  if (++run->result_.instructions > run->budget_)
    run->fail(
        Wild("more than " + std::to_string(run->budget_) + " instructions (" + run->where() + ")"));
}

bool Run::OnBadAccess(uc_engine*, uc_mem_type type, std::uint64_t address, int, std::int64_t,
                      void* self) {
  auto run = static_cast<Run*>(self);
  run->guarded([run, type, address] { run->badAccess(type, address); });
  return false;  // the access is not made good: the emulation stops
}

void Run::interrupt(std::uint32_t number) {
  if (number == dv_api::kVideoInterrupt || number == dv_api::kInterrupt ||
      number == dos_api::kInterrupt)
    return serve(std::uint8_t(number));
  fail(Wild("unserved interrupt " + Hex(number, 2) + "h (" + where() + ")"));
}

void Run::serve(std::uint8_t vector) {
  Registers regs = ReadRegisters(uc_);
  if (stopAt_ == StopAt::kFirstKeyboardRead && IsKeyboardRead(vector, regs)) {
    result_.atFirstRead = true;
    return stop();
  }
  if (IsKeepMemory(vector, regs)) result_.keptParagraphs = regs.BX;
  std::uint16_t ss = ReadRegister(uc_, UC_X86_REG_SS), sp = ReadRegister(uc_, UC_X86_REG_SP);
  useStackBelow(ss, sp);
  GuestStack stack(memory_, ss, sp);
  server_.serve(vector, regs, stack, memory_);
  WriteRegisters(uc_, regs);
  WriteRegister(uc_, UC_X86_REG_SP, stack.sp());
  if (!server_.finished()) return;
  result_.exited = true;
  result_.exitCode = server_.exitCode();
  stop();
}

void Run::useStackBelow(std::uint16_t ss, std::uint16_t sp) {
  std::uint16_t used = sp < kHandlerStackUse ? sp : kHandlerStackUse;
  std::memset(memory_.at(Linear(ss, std::uint16_t(sp - used)), used), kHandlerStackByte, used);
}

void Run::badAccess(uc_mem_type type, std::uint64_t address) {
  std::string at = Hex(unsigned(address), 5) + " (" + where() + ")";
  switch (type) {
    case UC_MEM_FETCH_UNMAPPED:
    case UC_MEM_FETCH_PROT:
      return fail(Wild("a jump out of its memory to " + at));
    case UC_MEM_WRITE_UNMAPPED:
    case UC_MEM_WRITE_PROT:
      return fail(Wild("a write outside the guest's memory at " + at));
    default:
      return fail(Wild("a read outside the guest's memory at " + at));
  }
}

// The first failure is the one reported; whatever follows from it is not.
void Run::fail(const std::string& why) {
  if (result_.failure.empty() && !result_.exited && !result_.atFirstRead) result_.failure = why;
  stop();
}

void Run::stop() {
  uc_err error = uc_emu_stop(uc_);
  if (error != UC_ERR_OK && result_.failure.empty())
    result_.failure = UnicornError("stop the emulation", error).what();
}

std::string Run::where() const {
  try {
    return "CS:IP " + Hex(ReadRegister(uc_, UC_X86_REG_CS), 4) + ":" +
           Hex(ReadRegister(uc_, UC_X86_REG_IP), 4);
  } catch (const UnicornError& error) {
    return error.what();
  }
}

}  // namespace

RunResult RunCom(const std::vector<std::uint8_t>& image, const std::string& argument,
                 desk::InterruptServer& server, std::uint64_t budget, StopAt stopAt,
                 Profile* profile) {
  GuestMemory memory;
  LoadProgram(memory, image, argument);
  Engine engine;
  MapMemory(engine.get(), memory);
  SetStartRegisters(engine.get());
  return Run(engine.get(), memory, server, budget, stopAt, profile).go();
}

}  // namespace dosrun
