// dosrun's run of a .COM image: how it ends, from hand-assembled programs.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "fake_dv.h"
#include "tools/dosrun/com_run.h"

namespace {

using fakes::Bytes;
using fakes::FakeDv;
using fakes::Where;

constexpr std::uint64_t kSmallBudget = 1000;

TEST(ComRun, ExitThroughDosEndsWithItsCodeAfterCountedInstructions) {
  FakeDv dos(Where::kEmulator);
  dosrun::RunResult result = dosrun::RunCom({0xB8, 0x07, 0x4C, 0xCD, 0x21}, "", dos);  // exit 7
  EXPECT_TRUE(result.exited);
  EXPECT_EQ(result.exitCode, 7);
  EXPECT_EQ(result.instructions, 2u);
  EXPECT_EQ(result.failure, "");
}

TEST(ComRun, CarryFromTheServerReachesTheProgram) {
  // int 21h (echoed: carry flipped from clear to set); jc to exit 1, else exit 0.
  FakeDv dos(Where::kEmulator);
  dos.echoUnknown = true;
  const Bytes code = {0xF8, 0xCD, 0x21, 0x72, 0x05, 0xB8, 0x00, 0x4C,
                      0xCD, 0x21, 0xB8, 0x01, 0x4C, 0xCD, 0x21};
  EXPECT_EQ(dosrun::RunCom(code, "", dos).exitCode, 1);
}

TEST(ComRun, AnInterruptOverwritesTheKibibyteBelowTheStackPointerAndNothingAbove) {
  // push 77h; mov bp,sp; mov byte [bp-10],55h; mov ah,4Ah; int 21h;
  // mov al,[bp-10]; add al,[bp]; mov ah,4Ch; int 21h: exits with the sum of the two bytes.
  FakeDv dos(Where::kEmulator);
  const Bytes code = {0x68, 0x77, 0x00, 0x89, 0xE5, 0xC6, 0x46, 0xF6, 0x55, 0xB4, 0x4A, 0xCD,
                      0x21, 0x8A, 0x46, 0xF6, 0x02, 0x46, 0x00, 0xB4, 0x4C, 0xCD, 0x21};
  EXPECT_EQ(dosrun::RunCom(code, "", dos).exitCode, (0xCC + 0x77) & 0xFF);
}

TEST(ComRun, WildProgramsStopWithTheirReason) {
  struct Case {
    const char* name;
    Bytes code;
    std::string failure;
  };
  const std::string wild = "the program ran wild: ";
  const Case cases[] = {
      {"unserved interrupt", {0xCD, 0x33}, wild + "unserved interrupt 33h (CS:IP 1000:0102)"},
      {"return from the entry", {0xC3}, wild + "unserved interrupt 20h (CS:IP 1000:0002)"},
      {"invalid instruction",
       {0x90, 0x0F, 0x0B},
       wild + "an invalid instruction (CS:IP 1000:0101)"},
      {"jump out of its segment",
       {0xEA, 0x00, 0x00, 0x00, 0x20},  // jmp 2000:0000
       wild + "a jump out of its memory to 20000 (CS:IP 2000:0000)"},
      {"read past the guest's memory",  // mov ax,F000h; mov ds,ax; mov al,[FFF0h]
       {0xB8, 0x00, 0xF0, 0x8E, 0xD8, 0xA0, 0xF0, 0xFF},
       wild + "a read outside the guest's memory at FFFF0 (CS:IP 1000:0105)"},
      {"write past the guest's memory",  // mov ax,F000h; mov ds,ax; mov [FFF0h],al
       {0xB8, 0x00, 0xF0, 0x8E, 0xD8, 0xA2, 0xF0, 0xFF},
       wild + "a write outside the guest's memory at FFFF0 (CS:IP 1000:0105)"},
      {"address handed to the desk",  // mov ax,9FFFh; mov ds,ax; mov ah,40h; mov cx,20h; int 21h
       {0xB8, 0xFF, 0x9F, 0x8E, 0xD8, 0xB4, 0x40, 0xB9, 0x20, 0x00, 0xBA, 0x00, 0x00, 0xCD, 0x21},
       wild + "it handed the desk an address where 32 bytes at 9FFF0 reach outside the guest's "
              "memory"},
      {"endless loop", {0xEB, 0xFE}, wild + "more than 1000 instructions (CS:IP 1000:0100)"},
      {"halt", {0xFA, 0xF4}, wild + "it halted without ending through DOS (CS:IP 1000:0102)"},
      {"run into memory never written", {}, wild + "unserved interrupt 03h (CS:IP 1000:0101)"},
  };
  for (const Case& c : cases) {
    FakeDv dos(Where::kEmulator);
    dosrun::RunResult result = dosrun::RunCom(c.code, "", dos, kSmallBudget);
    EXPECT_FALSE(result.exited) << c.name;
    EXPECT_EQ(result.failure, c.failure) << c.name;
  }
}

TEST(ComRun, ImageLargerThanASegmentIsRefused) {
  FakeDv dos(Where::kEmulator);
  EXPECT_THROW(dosrun::RunCom(Bytes(dosrun::kLargestImage + 1, 0x90), "", dos),
               std::invalid_argument);
}

}  // namespace
