// Injected failures (DESK_FAULTS): the settings, good and malformed, and each call failing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk/core/faults.h"
#include "desk_rig.h"
#include "desk_temp_folder.h"

namespace desk {
namespace {

using desk_test::DeskRig;
using Results = std::vector<std::uint32_t>;

// Each fault is shown as call#n=code, separated by blanks; an empty list gives "".
std::string Show(const std::vector<Fault>& faults) {
  std::string text;
  for (const Fault& fault : faults) {
    text += std::string(text.empty() ? "" : " ") + FaultCallName(fault.call) + "#" +
            std::to_string(fault.n) + "=" + std::to_string(fault.code);
  }
  return text;
}

// ParseFaults reads comma-separated CALL:N or CALL:N:CODE entries. Without a code, open gets 2,
// read 5, close 6, write 29, getcwd 15 and shrink 8. newwindow, newkeyboard, start and readkey get
// 0. N may be as large as 4294967295, and entries keep their given order.
TEST(FaultSettings, EachCallTakesItsNumberAndTheCodeDosGivesMostOftenUnlessOneIsGiven) {
  struct Case {
    const char* text;
    const char* faults;
  };
  const Case cases[] = {
      {"", ""},
      {"open:1", "open#1=2"},
      {"read:2", "read#2=5"},
      {"close:1", "close#1=6"},
      {"write:1", "write#1=29"},
      {"getcwd:1", "getcwd#1=15"},
      {"shrink:1", "shrink#1=8"},
      {"newwindow:1", "newwindow#1=0"},
      {"newkeyboard:3", "newkeyboard#3=0"},
      {"start:1", "start#1=0"},
      {"readkey:4294967295", "readkey#4294967295=0"},
      {"open:3:5", "open#3=5"},
      {"read:1:30,close:1:255", "read#1=30 close#1=255"},
      {"open:1,open:2,start:1", "open#1=2 open#2=2 start#1=0"},
  };
  for (const Case& c : cases) {
    std::vector<Fault> faults;
    std::string error;
    EXPECT_TRUE(ParseFaults(c.text, faults, error)) << c.text << ": " << error;
    EXPECT_EQ(Show(faults), c.faults) << c.text;
  }
}

// The error quotes only the offending entry: an empty one from a leading or trailing comma shows
// as "". Call names are matched with case, so "Open" fails. N must be decimal digits of at least 1
// that fit in 32 bits, so a blank, a sign or 4294967296 fails it. A code must lie from 1 to 255,
// and a DESQview call takes none. A repeated call and N is refused, quoting the later entry.
TEST(FaultSettings, AMalformedEntryIsRefusedWithItsText) {
  const std::string calls =
      "names no call that can fail (open, read, close, write, getcwd, shrink, newwindow, "
      "newkeyboard, start, readkey)";
  struct Case {
    const char* text;
    std::string error;
  };
  const Case cases[] = {
      {"open", "DESK_FAULTS: \"open\" is not CALL:N or CALL:N:CODE"},
      {"open:1:2:3", "DESK_FAULTS: \"open:1:2:3\" is not CALL:N or CALL:N:CODE"},
      {"open:1,", "DESK_FAULTS: \"\" is not CALL:N or CALL:N:CODE"},
      {",open:1", "DESK_FAULTS: \"\" is not CALL:N or CALL:N:CODE"},
      {"Open:1", "DESK_FAULTS: \"Open:1\" " + calls},
      {"exit:1", "DESK_FAULTS: \"exit:1\" " + calls},
      {"open:0", "DESK_FAULTS: \"open:0\" needs a call number N from 1"},
      {"open:", "DESK_FAULTS: \"open:\" needs a call number N from 1"},
      {"open:-1", "DESK_FAULTS: \"open:-1\" needs a call number N from 1"},
      {"open: 1", "DESK_FAULTS: \"open: 1\" needs a call number N from 1"},
      {"open:4294967296", "DESK_FAULTS: \"open:4294967296\" needs a call number N from 1"},
      {"open:1:0", "DESK_FAULTS: \"open:1:0\" needs a DOS error code from 1 to 255"},
      {"open:1:256", "DESK_FAULTS: \"open:1:256\" needs a DOS error code from 1 to 255"},
      {"open:1:x", "DESK_FAULTS: \"open:1:x\" needs a DOS error code from 1 to 255"},
      {"start:1:2",
       "DESK_FAULTS: \"start:1:2\" gives a DOS error code to a DESQview call, which has none"},
      {"read:2,read:2:6", "DESK_FAULTS: \"read:2:6\" names a call that an earlier entry names"},
  };
  for (const Case& c : cases) {
    std::vector<Fault> faults;
    std::string error;
    EXPECT_FALSE(ParseFaults(c.text, faults, error)) << c.text;
    EXPECT_EQ(error, c.error) << c.text;
  }
}

// A desk whose drive C is a scratch folder holding A.DVP, with the faults given.
struct FaultRig {
  // folder is declared before rig, so it already exists when the rig's constructor runs this
  // lambda and reads folder.path(). A malformed setting marks the test failed without stopping
  // construction.
  explicit FaultRig(const std::string& faults, const std::string& keys = "")
      : rig(keys, [&](Config& config) {
          std::string error;
          if (!ParseFaults(faults, config.faults, error)) ADD_FAILURE() << error;
          config.drives = {{'C', folder.path()}};
        }) {}

  // DS is always 1000h, so DX and the other offsets point into segment 1000h of the fake memory.
  Registers Dos(std::uint16_t ax, std::uint16_t bx = 0, std::uint16_t cx = 0,
                std::uint16_t dx = 0) {
    Registers regs{};
    regs.AX = ax;
    regs.BX = bx;
    regs.CX = cx;
    regs.DX = dx;
    regs.DS = 0x1000;
    return rig.call(0x21, regs);
  }
  Registers Open() {
    // The name is written NUL-terminated at 1000:0000 and opened with AX 3D00h, read access.
    rig.memory.put(0x10000000, std::string("C:\\A.DVP") + '\0');
    return Dos(0x3D00);
  }

  TempFolder folder;  // before the rig, whose drive C it is
  DeskRig rig;
};

// Failed: the carry flag and the code in AX.
std::string Outcome(const Registers& regs) {
  char text[32];
  std::snprintf(text, sizeof text, "CF=%d AX=%04X", regs.Flags & CarryFlag, regs.AX);
  return text;
}

// Each fault counts calls of its own kind. The first open gets handle 5, the second fails with 2,
// and the third gets 6. The zero-byte read is read #1, so the 512-byte read fails with 1Eh (30),
// and the next one gets all 3 bytes. Successful reads, closes, getcwd and shrink leave no trace
// line; the write to handle 1 fails with 1Dh, yet "stdout "hi"" is still logged after its fault
// line.
TEST(FaultInjection, TheNamedDosCallFailsWithItsCodeAndTheOthersWork) {
  FaultRig f("open:2,read:2:30,close:2,getcwd:1,shrink:2,write:1");
  f.folder.writeFile("A.DVP", "abc");
  EXPECT_EQ(Outcome(f.Open()), "CF=0 AX=0005");
  EXPECT_EQ(Outcome(f.Open()), "CF=1 AX=0002");
  EXPECT_EQ(Outcome(f.Open()), "CF=0 AX=0006");
  // The second read fails and reads nothing: the file position stays, so the third reads it all.
  EXPECT_EQ(Outcome(f.Dos(0x3F00, 5, 0, 0x0100)), "CF=0 AX=0000");
  EXPECT_EQ(Outcome(f.Dos(0x3F00, 5, 512, 0x0100)), "CF=1 AX=001E");
  EXPECT_EQ(Outcome(f.Dos(0x3F00, 5, 512, 0x0100)), "CF=0 AX=0003");
  // The second close fails and leaves its file open: closing it again works.
  EXPECT_EQ(Outcome(f.Dos(0x3E00, 5)), "CF=0 AX=3E00");
  EXPECT_EQ(Outcome(f.Dos(0x3E00, 6)), "CF=1 AX=0006");
  EXPECT_EQ(Outcome(f.Dos(0x3E00, 6)), "CF=0 AX=3E00");
  // The current directory fails and writes nothing into the caller's buffer.
  f.rig.memory.put(0x10000200, std::string("zz"));
  Registers cwd{};
  cwd.AX = 0x4700;
  cwd.DS = 0x1000;
  cwd.SI = 0x0200;
  EXPECT_EQ(Outcome(f.rig.call(0x21, cwd)), "CF=1 AX=000F");
  EXPECT_EQ(f.rig.memory.get(0x10000200, 2), (std::vector<std::uint8_t>{'z', 'z'}));
  EXPECT_EQ(Outcome(f.rig.call(0x21, cwd)), "CF=0 AX=0100");
  EXPECT_EQ(Outcome(f.Dos(0x4A00, 0x1000)), "CF=0 AX=4A00");
  EXPECT_EQ(Outcome(f.Dos(0x4A00, 0x1000)), "CF=1 AX=0008");
  f.rig.memory.put(0x10000100, std::string("hi"));
  EXPECT_EQ(Outcome(f.Dos(0x4000, 1, 2, 0x0100)), "CF=1 AX=001D");
  EXPECT_EQ(f.rig.traceLines(), (std::vector<std::string>{
                                    "open \"C:\\\\A.DVP\" mode=00 -> ok",
                                    "fault open 2",
                                    "open \"C:\\\\A.DVP\" mode=00 -> error 0002",
                                    "open \"C:\\\\A.DVP\" mode=00 -> ok",
                                    "fault read 2",
                                    "fault close 2",
                                    "fault getcwd 1",
                                    "fault shrink 2",
                                    "fault write 1",
                                    "stdout \"hi\"",
                                }));
}

// The new-window message carries the title's address and length and a size of 4 by 65 (41h in the
// trace). Both failed calls answer a single 0, and each failure is logged before the nil result.
TEST(FaultInjection, AFailedNewWindowOrNewKeyboardAnswersNilAndMakesNothing) {
  FaultRig f("newwindow:1,newkeyboard:1");
  Results nil{0};
  f.rig.memory.put(0x10000000, std::string("T"));
  Results window = f.rig.message(0x01, 0x08, 0, {0x10000000, 1, 4, 65, 0, 0, 0, 0});
  EXPECT_EQ(window, nil);
  EXPECT_EQ(f.rig.message(0x01, 0x0A, 0), nil);
  // No segment went to the failed ones.
  EXPECT_EQ(f.rig.message(0x01, 0x0A, 0), Results{0x20200000});
  EXPECT_EQ(f.rig.traceLines(), (std::vector<std::string>{
                                    "fault newwindow 1",
                                    "newwindow \"T\" rows=04 cols=41 -> 00000000",
                                    "fault newkeyboard 1",
                                    "newkeyboard -> 00000000",
                                    "newkeyboard -> 20200000",
                                }));
}

// The failed read answers at once with the desk area's address and length 0. The status message
// then answers 00, and the next read returns the scripted a (61h) as one byte.
TEST(FaultInjection, AFailedKeyboardReadReturnsNothingAtOnceAndLeavesTheKeys) {
  FaultRig f("readkey:1", "key a\n");
  Results empty{0xD0000000, 0};
  EXPECT_EQ(f.rig.message(0x04, 0x00, 0x20100000), empty);
  EXPECT_EQ(f.rig.message(0x0F, 0x00, 0x20100000), Results{0x00});
  EXPECT_EQ(f.rig.message(0x04, 0x00, 0x20100000), (Results{0xD0000000, 1}));
  EXPECT_EQ(f.rig.traceLines(), (std::vector<std::string>{
                                    "fault readkey 1",
                                    "read 20100000 ->",
                                    "status 20100000 -> 00",
                                    "read 20100000 -> 61",
                                }));
  EXPECT_EQ(f.rig.dumps().size(), 1u);  // only the read that waited showed the screen
}

TEST(FaultInjection, AFailedStartAnswersNoTaskAndAsksTheLauncherNothing) {
  FaultRig f("start:1");
  Registers regs{};
  // Function 102Ch with BX of 10 and ES 1000h; the trace line carries that length as 000A.
  regs.AX = 0x102C;
  regs.BX = 10;
  regs.ES = 0x1000;
  // The same registers are passed by value both times: the failed first start answers BX 0, and
  // the second, in a rig that launches nothing, answers 4001h.
  EXPECT_EQ(f.rig.call(0x15, regs).BX, 0);
  EXPECT_EQ(f.rig.call(0x15, regs).BX, 0x4001);
  std::vector<std::string> lines = f.rig.traceLines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "fault start 1");
  EXPECT_EQ(lines[1].rfind("start len=000A", 0), 0u) << lines[1];
}

}  // namespace
}  // namespace desk
