// What dosrun measures of a run: where it stopped, the instructions, the memory kept and the
// deepest stack, and the report line that carries them.
#include <gtest/gtest.h>

#include <string>

#include "fake_dv.h"
#include "tools/dosrun/com_run.h"
#include "tools/dosrun/run_report.h"

namespace {

using fakes::Bytes;
using fakes::FakeDv;
using fakes::Where;

// mov bx,0123h; mov ah,4Ah; int 21h; push ax; push ax; pop ax; pop ax;
// mov ax,1200h; mov bx,0400h; int 15h (ReadObject); mov ax,4C00h; int 21h
const Bytes kKeepPushReadExit = {0xBB, 0x23, 0x01, 0xB4, 0x4A, 0xCD, 0x21, 0x50,
                                 0x50, 0x58, 0x58, 0xB8, 0x00, 0x12, 0xBB, 0x00,
                                 0x04, 0xCD, 0x15, 0xB8, 0x00, 0x4C, 0xCD, 0x21};

TEST(RunFigures, StopAtFirstReadLeavesTheReadUnservedAndCountsUpToIt) {
  FakeDv dos(Where::kEmulator);
  dosrun::RunResult result = dosrun::RunCom(kKeepPushReadExit, "", dos, dosrun::kInstructionBudget,
                                            dosrun::StopAt::kFirstKeyboardRead);
  EXPECT_TRUE(result.atFirstRead);
  EXPECT_FALSE(result.exited);
  EXPECT_EQ(result.failure, "");
  EXPECT_EQ(result.instructions, 10u);  // the int 15h included
  ASSERT_EQ(dos.calls.size(), 1u);      // only the 4Ah reached the server
  EXPECT_EQ(dos.calls[0].vector, 0x21);
}

TEST(RunFigures, WithoutTheStopTheReadIsServedAndTheRunGoesOnToItsEnd) {
  FakeDv dos(Where::kEmulator);
  dos.nextResults.push_back({});  // the read leaves nothing on the stack
  dosrun::RunResult result = dosrun::RunCom(kKeepPushReadExit, "", dos);
  EXPECT_FALSE(result.atFirstRead);
  EXPECT_TRUE(result.exited);
  EXPECT_EQ(result.instructions, 12u);
  EXPECT_EQ(dos.calls.size(), 3u);
}

TEST(RunFigures, KeptMemoryAndLowestStackPointerAreRecorded) {
  FakeDv dos(Where::kEmulator);
  dos.nextResults.push_back({});  // the read leaves nothing on the stack
  dosrun::RunResult result = dosrun::RunCom(kKeepPushReadExit, "", dos);
  EXPECT_EQ(result.keptParagraphs, 0x0123);
  EXPECT_EQ(result.lowestSp, 0xFFFE - 4);  // two pushes below the start
}

TEST(RunFigures, ProfileCountsEveryInstructionAtItsOffset) {
  // mov cx,3; loop (itself, three times); mov ax,4C00h; int 21h
  const Bytes code = {0xB9, 0x03, 0x00, 0xE2, 0xFE, 0xB8, 0x00, 0x4C, 0xCD, 0x21};
  FakeDv dos(Where::kEmulator);
  dosrun::Profile profile;
  dosrun::RunResult result =
      dosrun::RunCom(code, "", dos, dosrun::kInstructionBudget, dosrun::StopAt::kEnd, &profile);
  ASSERT_TRUE(result.exited);
  ASSERT_EQ(profile.size(), 0x10000u);
  EXPECT_EQ(dosrun::ProfileLines(profile), "0100 1\n0103 3\n0105 1\n0108 1\n");
  EXPECT_EQ(result.instructions, 6u);
}

TEST(RunFigures, ReportLineNamesTheEndAndTheFigures) {
  struct Case {
    const char* name;
    dosrun::RunResult result;
    std::string line;
  };
  dosrun::RunResult exited, read, wild;
  exited.exited = true;
  exited.exitCode = 3;
  exited.instructions = 85000;
  exited.keptParagraphs = 1870;
  exited.lowestSp = 61000;
  read.atFirstRead = true;
  read.instructions = 12;
  wild.failure = "the program ran wild: ...";
  const Case cases[] = {
      {"exit", exited, "end=exit:3 instructions=85000 paragraphs=1870 lowest_sp=61000\n"},
      {"first read", read, "end=first-read instructions=12 paragraphs=0 lowest_sp=0\n"},
      {"wild", wild, "end=wild instructions=0 paragraphs=0 lowest_sp=0\n"},
  };
  for (const Case& c : cases) EXPECT_EQ(dosrun::ReportLine(c.result), c.line) << c.name;
}

}  // namespace
