// The desk's dispatcher and life: who serves each interrupt, absent DESQview, start faults, end.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "desk_rig.h"

namespace desk {
namespace {

using namespace dv_api;

using desk_test::DeskRig;
using desk_test::TempFile;

// Only AX and BX are set; every other register starts at zero.
Registers Regs(std::uint16_t ax, std::uint16_t bx = 0) {
  Registers regs{};
  regs.AX = ax;
  regs.BX = bx;
  return regs;
}

struct UnknownCase {
  std::uint8_t vector;
  std::uint16_t ax;
  const char* line;
};

TEST(DeskDispatch, InterruptsTheDeskDoesNotServeAreTracedAndLeftAlone) {
  const UnknownCase cases[] = {
      {0x10, 0xFE00, "int 10 AX=FE00"},
      {0x10, 0xFF12, "int 10 AX=FF12"},
      {0x16, 0x0000, "int 16 AX=0000"},
      {0x15, 0x1000, "int 15 AX=1000"},
  };
  for (const UnknownCase& c : cases) {
    DeskRig rig;
    // BX 0x7777 marks a register that no service should touch; AX and BX coming back unchanged,
    // together with a trace line that gives the vector and AX in hex, is what left alone means.
    Registers after = rig.call(c.vector, Regs(c.ax, 0x7777));
    EXPECT_EQ(after.AX, c.ax) << c.line;
    EXPECT_EQ(after.BX, 0x7777) << c.line;
    EXPECT_EQ(rig.lastTrace(), c.line);
  }
}

TEST(DeskDispatch, TheVersionCallGoesToDos) {
  DeskRig rig;
  Registers regs = Regs(kPresenceCall);
  regs.CX = kPresenceCx;
  regs.DX = kPresenceDx;
  // The version comes from the default configuration, 2.01, and the trace line is the one the DOS
  // services write for it.
  EXPECT_EQ(rig.call(kPresenceInterrupt, regs).BX, 0x0201);
  EXPECT_EQ(rig.lastTrace(), "version 0201");
}

TEST(DeskDispatch, WithoutDesqviewNoInterrupt15ServiceAnswers) {
  // With dvPresent turned off by the adjust callback, the object check and the message are not
  // served: each falls through to the plain interrupt trace line, and the message returns no
  // values.
  DeskRig rig("", [](Config& config) { config.dvPresent = false; });
  Registers check = Regs(kCallIsObject);
  check.ES = 0x2000;
  EXPECT_EQ(rig.call(kInterrupt, check).BX, 0x0000);
  EXPECT_EQ(rig.lastTrace(), "int 15 AX=1016");
  EXPECT_EQ(rig.message(kMessageHandle, kSelectorOwnWindow, 0), std::vector<std::uint32_t>{});
  EXPECT_EQ(rig.lastTrace(), "int 15 AX=1200");
}

TEST(DeskDispatch, TheProgramsExitFinishesTheDesk) {
  DeskRig rig;
  EXPECT_FALSE(rig.desk->finished());
  // AH 4C ends the program, and AL, 03, becomes the desk's exit code.
  rig.call(0x21, Regs(0x4C03));
  EXPECT_TRUE(rig.desk->finished());
  EXPECT_EQ(rig.desk->exitCode(), 3);
}

TEST(DeskDispatch, ShutdownClosesTheFilesAndMayBeCalledTwice) {
  DeskRig rig;
  rig.message(kMessageHandle, kSelectorOwnWindow, 0);
  rig.desk->shutdown();
  rig.desk->shutdown();
  rig.message(kMessageHandle, kSelectorOwnKeyboard, 0);  // nothing is written after the end
  // Only the message sent before shutdown leaves a line; a second shutdown must not fail, and any
  // call after it writes nothing.
  EXPECT_EQ(rig.traceLines(), std::vector<std::string>{"ownwindow -> 20000000"});
}

struct StartFault {
  const char* name;
  std::function<void(Config&)> adjust;
};

TEST(DeskDispatch, AKeyScriptOrOutputFileThatFailsStopsTheDeskFromStarting) {
  const StartFault faults[] = {
      {"missing key script", [](Config& c) { c.keysPath = "/nonexistent-folder/keys"; }},
      {"unwritable trace", [](Config& c) { c.tracePath = "/nonexistent-folder/trace"; }},
      {"unwritable screen", [](Config& c) { c.screenPath = "/nonexistent-folder/screens"; }},
  };
  for (const StartFault& fault : faults) {
    // Each path lies under a folder that does not exist, so the desk cannot open it and its
    // constructor must throw instead of starting; a key script whose line the desk refuses throws
    // the same way.
    EXPECT_THROW(DeskRig("", fault.adjust), std::runtime_error) << fault.name;
  }
  EXPECT_THROW(DeskRig("key Sideways\n"), std::runtime_error);
}

TEST(DeskDispatch, WithoutAKeyScriptEveryReadEndsAsEscWould) {
  DeskRig rig("", [](Config& c) { c.keysPath.clear(); });
  // With keysPath cleared, a read answers with an address and a count of 1, the byte there is
  // 0x1B, Esc's code, and status reports a key waiting.
  EXPECT_EQ(rig.message(kMessageRead, kSelectorHandle, 0x20100000),
            (std::vector<std::uint32_t>{0xD0000000, 1}));
  EXPECT_EQ(rig.memory.get(0xD0000000, 1), std::vector<std::uint8_t>{0x1B});
  EXPECT_EQ(rig.message(kMessageStatus, kSelectorHandle, 0x20100000),
            std::vector<std::uint32_t>{0x01});
}

}  // namespace
}  // namespace desk
