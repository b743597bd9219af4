// Interrupt 21h on the desk: exact registers, DOS error codes and trace lines of each function.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <vector>

#include "desk/dos/dos_services.h"
#include "desk_temp_folder.h"
#include "fake_memory.h"
#include "formats/dv_api.h"

namespace desk {
namespace {

// Registers as one line, so that a whole set compares at once.
std::string Show(const Registers& r) {
  // 128 bytes leave room for all seven fields; CF prints the masked flag, which reads 0 or 1
  // because the x86 carry flag is bit 0.
  char text[128];
  std::snprintf(text, sizeof text, "AX=%04X BX=%04X CX=%04X DX=%04X SI=%04X DS=%04X CF=%d", r.AX,
                r.BX, r.CX, r.DX, r.SI, r.DS, r.Flags & CarryFlag);
  return text;
}

Registers Regs(std::uint16_t ax, std::uint16_t bx = 0, std::uint16_t cx = 0, std::uint16_t dx = 0) {
  // The eighth member is DS, set to 0x1000 so that DS:DX and DS:SI point into segment 1000; every
  // other member starts at zero, Flags included, so no carry is set on entry.
  return Registers{ax, bx, cx, dx, 0, 0, 0, 0x1000, 0, 0};
}

// FlatMemory is addressed with the segment in the high 16 bits and the offset in the low 16 bits,
// so 1000:0100 becomes 0x10000100 and matches DS=1000 with DX or SI set to 0x0100.
constexpr std::uint32_t kName = 0x10000100;    // 1000:0100
constexpr std::uint32_t kBuffer = 0x10000200;  // 1000:0200

// Drive C on a scratch folder, its current directory APPS, and a trace to read back.
class DosServicesTest : public ::testing::Test {
 protected:
  // The steps run in order: the files exist first, then the host's working directory moves to apps
  // so that relative DOS names resolve there, then drive C maps to the folder's root so that
  // C:\APPS\PROG.DVP names the same 600-byte file.
  DosServicesTest() {
    folder_.makeFolder("apps/sub");
    folder_.writeFile("apps/PROG.DVP", std::string(600, 'p'));
    scope_ = std::make_unique<WorkingDirectoryScope>(folder_.at("apps"));
    drives_ = std::make_unique<DriveMap>(std::map<char, std::string>{{'C', folder_.path()}});
    trace_ = std::make_unique<Trace>(folder_.at("out.trace"));
    services_ = std::make_unique<DosServices>(config_, *drives_, *trace_);
  }

  // serve changes regs in place, and the changed copy is returned so that callers can compare it.
  Registers Call(Registers regs) {
    services_->serve(regs, memory_);
    return regs;
  }
  // Opens name (placed at DS:DX) with mode; the registers after the call.
  Registers Open(const std::string& name, std::uint8_t mode) {
    memory_.put(kName, name + '\0');
    // AL carries the access mode and DX the offset of the name in segment DS.
    return Call(Regs(0x3D00 | mode, 0, 0, 0x0100));
  }
  std::string TraceText() { return folder_.readFile("out.trace"); }

  TempFolder folder_;
  std::unique_ptr<WorkingDirectoryScope> scope_;
  Config config_;
  std::unique_ptr<DriveMap> drives_;
  std::unique_ptr<Trace> trace_;
  std::unique_ptr<DosServices> services_;
  // Every byte starts as 0xEE, so a byte a service did not write stays 0xEE and shows where a copy
  // stopped.
  fakes::FlatMemory memory_{0xEE};
};

TEST_F(DosServicesTest, VersionCheckAnswersWithTheConfiguredVersion) {
  struct Case {
    bool present;
    std::uint16_t version;
    const char* registers;
    const char* trace;
  };
  // With DV absent, AL becomes FF and BX becomes 0, and the trace line shows version 0000 whatever
  // the configured version is; CX and DX come back as they were passed in either way.
  const Case cases[] = {
      {true, 0x0201, "AX=2B00 BX=0201 CX=4445 DX=5351 SI=0000 DS=1000 CF=0", "version 0201\n"},
      {true, 0x023C, "AX=2B00 BX=023C CX=4445 DX=5351 SI=0000 DS=1000 CF=0", "version 023C\n"},
      {false, 0x0201, "AX=2BFF BX=0000 CX=4445 DX=5351 SI=0000 DS=1000 CF=0", "version 0000\n"},
  };
  for (const Case& c : cases) {
    // Each case gets its own trace file and config; only the drive map is shared with the fixture.
    TempFolder folder;
    Config config;
    config.dvPresent = c.present;
    config.dvVersion = c.version;
    Trace trace(folder.at("t"));
    DosServices services(config, *drives_, trace);
    Registers regs = Regs(dv_api::kPresenceCall, 0x0000, dv_api::kPresenceCx, dv_api::kPresenceDx);
    services.serve(regs, memory_);
    EXPECT_EQ(Show(regs), c.registers);
    EXPECT_EQ(folder.readFile("t"), c.trace);
  }
}

TEST_F(DosServicesTest, UnknownFunctionsAreTracedAndLeftAlone) {
  // The second call differs from the presence call only in CX, so it counts as unknown: the
  // presence call needs both its CX and its DX.
  for (Registers regs : {Regs(0x3000), Regs(dv_api::kPresenceCall, 0, 0x1234, dv_api::kPresenceDx),
                         Regs(0x0900, 1, 2, 3)}) {
    EXPECT_EQ(Show(Call(regs)), Show(regs));
  }
  EXPECT_EQ(TraceText(), "int 21 AX=3000\nint 21 AX=2B01\nint 21 AX=0900\n");
}

TEST_F(DosServicesTest, OpenReadCloseGiveHandleBytesAndCounts) {
  // The first handle given out is 5; AX returns it and carry stays clear.
  EXPECT_EQ(Show(Open("C:\\APPS\\PROG.DVP", 0x02)),
            "AX=0005 BX=0000 CX=0000 DX=0100 SI=0000 DS=1000 CF=0");
  // A read copies at most CX bytes to DS:DX and returns the count in AX; here that is 512 bytes of
  // 'p', and the 0xEE after them shows nothing more was written.
  EXPECT_EQ(Show(Call(Regs(0x3F00, 5, 512, 0x0200))),
            "AX=0200 BX=0005 CX=0200 DX=0200 SI=0000 DS=1000 CF=0");
  EXPECT_EQ(memory_.text(kBuffer, 513), std::string(512, 'p') + '\xEE');
  // 600 - 512 leaves 88 bytes.
  EXPECT_EQ(Call(Regs(0x3F00, 5, 512, 0x0200)).AX, 88);  // the rest of the 600 bytes
  // At end of file a read returns 0 with no carry, not an error.
  EXPECT_EQ(Call(Regs(0x3F00, 5, 512, 0x0200)).AX, 0);
  // A successful close leaves AX as it was passed in; a second close, and a read on the closed
  // handle, both fail with 6, the DOS invalid-handle code.
  EXPECT_EQ(Show(Call(Regs(0x3E00, 5))), "AX=3E00 BX=0005 CX=0000 DX=0000 SI=0000 DS=1000 CF=0");
  EXPECT_EQ(Show(Call(Regs(0x3E00, 5))), "AX=0006 BX=0005 CX=0000 DX=0000 SI=0000 DS=1000 CF=1");
  EXPECT_EQ(Show(Call(Regs(0x3F00, 5, 512, 0x0200))),
            "AX=0006 BX=0005 CX=0200 DX=0200 SI=0000 DS=1000 CF=1");
  // Reads and closes write no trace line.
  EXPECT_EQ(TraceText(), "open \"C:\\\\APPS\\\\PROG.DVP\" mode=02 -> ok\n");
}

TEST_F(DosServicesTest, OpenFailuresGiveDosErrorCodes) {
  folder_.writeFile("apps/LOCKED.DVP", "");
  ASSERT_EQ(chmod(folder_.at("apps/LOCKED.DVP").c_str(), 0444), 0);
  struct Case {
    const char* name;
    std::uint8_t mode;
    std::uint16_t ax;
    bool carry;
  };
  const Case cases[] = {
      {"prog.dvp", 0x00, 0x0005, false},     // letter case does not matter
      {"NONE.DVP", 0x00, 0x0002, true},      // file not found
      {"NODIR\\X.DVP", 0x00, 0x0003, true},  // path not found
      {"SUB", 0x00, 0x0005, true},           // a directory is no file
      {"C:\\APPS", 0x02, 0x0005, true},
      {"LOCKED.DVP", 0x02, 0x0005, true},  // read-only, even for the superuser
      {"LOCKED.DVP", 0x01, 0x0005, true},
      {"LOCKED.DVP", 0x40, 0x0005, false},  // reading it is allowed; sharing bits are ignored
      {"PROG.DVP", 0x03, 0x000C, true},     // invalid access mode
      {"PROG.DVP", 0x07, 0x000C, true},
  };
  for (const Case& c : cases) {
    // Each successful open is closed again at once, so the next success gets handle 5 and the
    // table never fills.
    Registers regs = Open(c.name, c.mode);
    EXPECT_EQ(regs.AX, c.ax) << c.name << " " << int(c.mode);
    EXPECT_EQ(regs.Flags & CarryFlag, c.carry ? CarryFlag : 0) << c.name;
    if (!c.carry) Call(Regs(0x3E00, regs.AX));
  }
  // The name is quoted with each backslash doubled, the mode is given in two hex digits, and the
  // result is ok or a four-digit error code.
  EXPECT_EQ(TraceText(),
            "open \"prog.dvp\" mode=00 -> ok\n"
            "open \"NONE.DVP\" mode=00 -> error 0002\n"
            "open \"NODIR\\\\X.DVP\" mode=00 -> error 0003\n"
            "open \"SUB\" mode=00 -> error 0005\n"
            "open \"C:\\\\APPS\" mode=02 -> error 0005\n"
            "open \"LOCKED.DVP\" mode=02 -> error 0005\n"
            "open \"LOCKED.DVP\" mode=01 -> error 0005\n"
            "open \"LOCKED.DVP\" mode=40 -> ok\n"
            "open \"PROG.DVP\" mode=03 -> error 000C\n"
            "open \"PROG.DVP\" mode=07 -> error 000C\n");
}

TEST_F(DosServicesTest, HandlesRunFromFiveToNineteenAndFreedOnesComeBack) {
  // That is 15 handles, 5 through 19.
  for (std::uint16_t handle = 5; handle < 20; ++handle) {
    EXPECT_EQ(Open("PROG.DVP", 0).AX, handle);
  }
  Registers full = Open("PROG.DVP", 0);
  EXPECT_EQ(full.AX, 0x0004);  // too many open files
  EXPECT_TRUE(full.Flags & CarryFlag);
  // The next open takes the freed 7, the lowest free number, rather than failing again.
  Call(Regs(0x3E00, 7));
  EXPECT_EQ(Open("PROG.DVP", 0).AX, 7);
}

TEST_F(DosServicesTest, ReadingAFileOpenedForWritingIsDenied) {
  // Mode 1 opens for writing only, so a read on it fails with 5, access denied, and carry set.
  ASSERT_EQ(Open("PROG.DVP", 0x01).AX, 5);
  EXPECT_EQ(Show(Call(Regs(0x3F00, 5, 16, 0x0200))),
            "AX=0005 BX=0005 CX=0010 DX=0200 SI=0000 DS=1000 CF=1");
}

TEST_F(DosServicesTest, WriteToStandardOutputIsTracedAsText) {
  memory_.put(kBuffer, "SKIPJACK Version 1.2\r\n");
  testing::internal::CaptureStdout();
  // Handle 1 is standard output; AX returns the 22 bytes written, 0x16.
  Registers regs = Call(Regs(0x4000, 1, 22, 0x0200));
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "SKIPJACK Version 1.2\r\n");
  EXPECT_EQ(Show(regs), "AX=0016 BX=0001 CX=0016 DX=0200 SI=0000 DS=1000 CF=0");
  // The CR and LF are escaped in the trace line, so each line of the trace stays on one line.
  EXPECT_EQ(TraceText(), "stdout \"SKIPJACK Version 1.2\\r\\n\"\n");
}

TEST_F(DosServicesTest, WriteToStandardErrorIsTracedAsAnInterrupt) {
  memory_.put(kBuffer, "oops");
  testing::internal::CaptureStderr();
  // Standard error gets the bytes too, but the trace records only the plain interrupt line, unlike
  // standard output.
  Registers regs = Call(Regs(0x4000, 2, 4, 0x0200));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "oops");
  EXPECT_EQ(Show(regs), "AX=0004 BX=0002 CX=0004 DX=0200 SI=0000 DS=1000 CF=0");
  EXPECT_EQ(TraceText(), "int 21 AX=4000\n");
}

TEST_F(DosServicesTest, FailedHostWriteIsAWriteFault) {
  memory_.put(kBuffer, "banner\r\n");
  // Pending stdout data is flushed first so it cannot land on /dev/full; dup keeps descriptor 1 so
  // it can be put back, and every write to /dev/full fails.
  std::fflush(stdout);
  int saved = dup(1);
  int full = open("/dev/full", O_WRONLY);
  ASSERT_GE(full, 0);
  dup2(full, 1);
  Registers regs = Call(Regs(0x4000, 1, 8, 0x0200));
  dup2(saved, 1);
  close(full);
  close(saved);
  // The host write fails, so the call returns 0x1D, the DOS write-fault code, with carry set,
  // while the stdout trace line is still written.
  EXPECT_EQ(Show(regs), "AX=001D BX=0001 CX=0008 DX=0200 SI=0000 DS=1000 CF=1");
  EXPECT_EQ(TraceText(), "stdout \"banner\\r\\n\"\n");
}

TEST_F(DosServicesTest, WriteGoesToAFileOpenedForWritingAndFailsOnOtherHandles) {
  ASSERT_EQ(Open("PROG.DVP", 0x01).AX, 5);
  memory_.put(kBuffer, "abc");
  // The write starts at offset 0 and does not truncate, so after the close the file holds "abc"
  // followed by the remaining 597 of its 600 'p' bytes.
  EXPECT_EQ(Show(Call(Regs(0x4000, 5, 3, 0x0200))),
            "AX=0003 BX=0005 CX=0003 DX=0200 SI=0000 DS=1000 CF=0");
  Call(Regs(0x3E00, 5));
  EXPECT_EQ(folder_.readFile("apps/PROG.DVP"), "abc" + std::string(597, 'p'));
  // Handle 9 was never opened, so the write fails with 6 and carry set.
  EXPECT_EQ(Show(Call(Regs(0x4000, 9, 3, 0x0200))),
            "AX=0006 BX=0009 CX=0003 DX=0200 SI=0000 DS=1000 CF=1");
}

TEST_F(DosServicesTest, CurrentDriveIsCAndDirectoryIsTheHostsPlace) {
  // AH is kept as 19 and AL returns 02, drive C when A counts as 0.
  EXPECT_EQ(Show(Call(Regs(0x1900))), "AX=1902 BX=0000 CX=0000 DX=0000 SI=0000 DS=1000 CF=0");
  struct Case {
    std::uint8_t dl;
    std::string bytes;
    const char* registers;
  };
  // DL 0 means the current drive and 3 means C, counting A as 1. The answer is the host working
  // directory relative to the drive's folder, with no leading backslash and ended by a NUL; the
  // 0xEE after it shows nothing more was written. DL 4 returns an empty path, and DL 27, past Z,
  // fails with 0x0F, invalid drive, writing nothing.
  const Case cases[] = {
      {0, std::string("apps\0\xEE", 6), "AX=0100 BX=0000 CX=0000 DX=0000 SI=0300 DS=1000 CF=0"},
      {3, std::string("apps\0\xEE", 6), "AX=0100 BX=0000 CX=0000 DX=0003 SI=0300 DS=1000 CF=0"},
      {4, std::string("\0\xEE", 2), "AX=0100 BX=0000 CX=0000 DX=0004 SI=0300 DS=1000 CF=0"},
      {27, std::string("\xEE", 1), "AX=000F BX=0000 CX=0000 DX=001B SI=0300 DS=1000 CF=1"},
  };
  for (const Case& c : cases) {
    // The eight bytes are reset to 0xEE for each case, so bytes left from an earlier case cannot
    // make a later one pass.
    memory_.put(0x10000300, std::string(8, '\xEE'));
    Registers regs = Regs(0x4700, 0, 0, c.dl);
    regs.SI = 0x0300;
    EXPECT_EQ(Show(Call(regs)), c.registers) << int(c.dl);
    EXPECT_EQ(memory_.text(0x10000300, c.bytes.size()), c.bytes) << int(c.dl);
  }
  // Neither the drive query nor the directory query writes a trace line.
  EXPECT_EQ(TraceText(), "");
}

TEST_F(DosServicesTest, ResizeSucceedsQuietlyAndExitEndsWithItsCode) {
  Registers resize = Regs(0x4A00, 0x1000);
  // Carry is set on entry to show that a resize clears it; BX is returned unchanged.
  resize.Flags = CarryFlag;
  EXPECT_EQ(Show(Call(resize)), "AX=4A00 BX=1000 CX=0000 DX=0000 SI=0000 DS=1000 CF=0");
  EXPECT_FALSE(services_->finished());
  // The exit code is traced in two hex digits and is then available through exitCode.
  Call(Regs(0x4C03));
  EXPECT_TRUE(services_->finished());
  EXPECT_EQ(services_->exitCode(), 3);
  EXPECT_EQ(TraceText(), "exit 03\n");
}

}  // namespace
}  // namespace desk
