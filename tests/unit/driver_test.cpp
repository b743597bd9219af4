// The program's run: the version gate, the order of a whole run, the selection loop, AUTOEND,
// and the error routine.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "driver/program_state.h"
#include "dvapi/gateway.h"
#include "errors/show_error.h"
#include "fake_dv.h"
#include "machine/host/interrupt_handler.h"
#include "machine/machine.h"

namespace {

using namespace dv_api;

using fakes::B;
using fakes::Call;
using fakes::DosFile;
using fakes::ExitCodeOf;
using fakes::FakeDv;

// The exact texts a run prints to standard output: the refusal for a version that is too old, or
// the banner.
const char* const VersionLine = "This program requires DESQview version 2.01 or later.\r\n";
const char* const Banner = "SKIPJACK Version 1.2\r\n";

// A menu file with a TITLE line and two items. With autoEnd, AUTOEND=Y is appended to the menu
// line.
std::string MenuFile(bool autoEnd, const std::string& menu = ":MENU\r\nTITLE=Tools") {
  return menu + (autoEnd ? " AUTOEND=Y\r\n" : "\r\n") +
         ":ITEM ID=WP DESC=Writer DVP=WP.DVP\r\n"
         ":ITEM ID=CA DESC=Calculator DVP=CA.DVP\r\n";
}

// An image with its drive, directory and parameters given, so nothing is asked.
std::string Image() {
  // A 300-byte image of 11h bytes. The drive, directory and parameters sit at 64h, 65h and A5h,
  // the offsets the dvp command shows for those fields. The zeros end the directory after one
  // backslash and leave the parameters empty.
  std::string image(300, '\x11');
  image[0x64] = 'C';
  image[0x65] = '\\';
  image[0x66] = 0;
  image[0xA5] = 0;
  return image;
}

class Driver : public ::testing::Test {
 protected:
  // Resets the global registers and parameter block so nothing carries from one test to the next.
  // The run then gets TOOLS.MDF as its argument, with the menu and both program images present.
  void SetUp() override {
    DvRegisters = Registers{};
    DvParams = DvParamBlock{};
    SetCommandLineArgument("TOOLS.MDF");
    dv.files["TOOLS.MDF"] = DosFile{MenuFile(false)};
    dv.files["WP.DVP"] = DosFile{Image()};
    dv.files["CA.DVP"] = DosFile{Image()};
  }
  // The argument is global, so it is cleared again for the tests that follow.
  void TearDown() override { SetCommandLineArgument(nullptr); }
  // ProgramEntry ends through the exit call, so ExitCodeOf is needed to catch that end and give
  // back its code.
  int Run() { return ExitCodeOf(ProgramEntry); }

  // One word per call, in order: what a reader of a trace would see.
  std::vector<std::string> Outline() const {
    std::vector<std::string> outline;
    for (const Call& call : dv.calls) outline.push_back(Word(call));
    return outline;
  }
  // Names each call with one word, most specific first. DOS open, write and exit come before any
  // other interrupt 21h call is lumped as "dos", and register calls before streams. An AddTo
  // message with five stacked values counts as the attribute write, and any other AddTo as the
  // flags.
  static std::string Word(const Call& call) {
    if (call.vector == kPresenceInterrupt && call.in.AX == kPresenceCall) return "version";
    if (call.IsDos(0x3D)) return "open " + std::string(call.data.begin(), call.data.end());
    if (call.IsDos(0x40)) return "stdout";
    if (call.IsDos(0x4C)) return "exit";
    if (call.vector == 0x21) return "dos";
    if (call.IsRegisterCall(kCallApiLevel)) return "apilevel";
    if (call.IsRegisterCall(kCallIsObject)) return "isobject";
    if (call.IsRegisterCall(kCallErrorBox)) return "errorbox";
    if (call.IsRegisterCall(kCallStartApplication)) return "start";
    if (call.IsStream()) return "stream";
    switch (call.message()) {
      case kMessageHandle:
        return call.selector() == kSelectorOwnWindow ? "ownwindow" : "ownkeyboard";
      case kMessageFree:
        return "free";
      case kMessageRead:
        return "read";
      case kMessageAddTo:
        return call.stack.size() == 5 ? "writeattr" : "addflags";
    }
    return "message";
  }
  int Count(const std::string& word) const {
    int count = 0;
    for (const std::string& w : Outline()) count += w == word;
    return count;
  }
  FakeDv dv;
};

// Versions below 0201h, including 0164h, get the refusal line, no API level call and no menu.
// 0000h is the only one that also skips the final free. Every run ends with code 0 and the exit
// call last.
TEST_F(Driver, VersionGate) {
  struct Case {
    std::uint16_t version;
    bool runs;
    bool frees;  // the end-of-run release finds the own window
  } cases[] = {{0x0000, false, false},
               {0x0200, false, true},
               {0x0164, false, true},
               {0x0201, true, true},
               {0x0300, true, true}};
  for (const Case& c : cases) {
    dv.calls.clear();
    dv.standardOutput.clear();
    dv.version = c.version;
    EXPECT_EQ(Run(), 0) << std::hex << c.version;
    EXPECT_EQ(dv.standardOutput, c.runs ? Banner : VersionLine) << std::hex << c.version;
    EXPECT_EQ(Count("apilevel"), c.runs ? 1 : 0) << std::hex << c.version;
    EXPECT_EQ(Count("free"), c.frees ? 1 : 0) << std::hex << c.version;
    EXPECT_EQ(Outline().back(), "exit");
    EXPECT_EQ(Count("open TOOLS.MDF"), c.runs ? 1 : 0) << std::hex << c.version;
  }
}

// Level 0201h is declared exactly once, as the second call, right after the version check.
TEST_F(Driver, ApiLevelIsDeclaredAs201BeforeAnythingElse) {
  Run();
  std::vector<Call> levels = dv.RegisterCalls(kCallApiLevel);
  ASSERT_EQ(levels.size(), 1u);
  EXPECT_EQ(levels[0].in.BX, 0x0201);
  EXPECT_EQ(Outline()[1], "apilevel");
}

// The first seven and last six calls are fixed, and the middle depends on the menu. The run keeps
// the version and both handles it found in programState.
TEST_F(Driver, WholeRunInOrder) {
  EXPECT_EQ(Run(), 0);
  std::vector<std::string> outline = Outline();
  std::vector<std::string> start(outline.begin(), outline.begin() + 7);
  EXPECT_EQ(start, (std::vector<std::string>{"version", "apilevel", "stdout", "ownwindow",
                                             "ownkeyboard", "open TOOLS.MDF", "dos"}));
  std::vector<std::string> end(outline.end() - 6, outline.end());
  EXPECT_EQ(end, (std::vector<std::string>{"read", "ownwindow", "isobject", "ownwindow", "free",
                                           "exit"}));
  // The first stream carries the title "Tools". With no TITLE it keeps its shape, and its two
  // counts drop from 07h and 05h to 02h and 00h.
  EXPECT_EQ(dv.Streams()[0], B({0x1B, 0x00, 0x07, 0x00, 0xEF, 0x05, 'T', 'o', 'o', 'l', 's'}));
  EXPECT_EQ(dv.Streams()[1], B({0x1B, 0x00, 0x01, 0x00, 0xD7}));
  EXPECT_EQ(programState.dvVersion, 0x0201);
  EXPECT_EQ(programState.ownWindowHandle, dv.ownWindow);
  EXPECT_EQ(programState.ownKeyboardHandle, dv.ownKeyboard);
}

TEST_F(Driver, AnEmptyTitleIsStillSent) {
  dv.files["TOOLS.MDF"] = DosFile{":ITEM ID=WP DESC=Writer DVP=WP.DVP\r\n"};
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(dv.Streams()[0], B({0x1B, 0x00, 0x02, 0x00, 0xEF, 0x00}));
}

// With no command-line argument the menu cannot load. The run shows one error box, exits at once
// and skips the release that frees the window, yet still ends with code 0.
TEST_F(Driver, AFatalLoadingErrorEndsBeforeTheMenuWithoutTheRelease) {
  SetCommandLineArgument(nullptr);
  EXPECT_EQ(Run(), 0);
  EXPECT_EQ(dv.standardOutput, Banner);
  EXPECT_EQ(Outline(), (std::vector<std::string>{"version", "apilevel", "stdout", "ownwindow",
                                                 "ownkeyboard", "errorbox", "exit"}));
  Call box = dv.RegisterCalls(kCallErrorBox)[0];
  EXPECT_EQ(box.in.DX, 0x2A00) << "the box names the own window";
  EXPECT_EQ(box.in.BH, 0xC0);
  EXPECT_EQ(box.in.CL, 3);
  EXPECT_EQ(box.in.CH, 40);
}

// Each read gives the chosen field number. An empty read or field 1 leaves, and a zero byte stands
// for -1 and waits again. 2 opens the writer and 3 the calculator, while 9, past the items, waits
// again. With AUTOEND the loop ends after the first read, whether that read launched, gave -1 or
// failed. A failed open still counts as a launch.
TEST_F(Driver, SelectionLoopAndAutoEnd) {
  struct Case {
    const char* name;
    bool autoEnd;
    std::vector<std::string> reads;
    bool missingWriter;  // WP.DVP cannot be opened
    int readsDone;
    int launches;
    int boxes;
  } cases[] = {
      {"leave at once", false, {""}, false, 1, 0, 0},
      {"field 1 leaves", false, {"\x01", "\x02"}, false, 1, 0, 0},
      {"launch, then leave", false, {"\x02", ""}, false, 2, 1, 0},
      {"-1 waits again", false, {std::string(1, '\0'), "\x03", ""}, false, 3, 1, 0},
      {"beyond the items waits again", false, {"\x09", ""}, false, 2, 0, 0},
      {"failure keeps the menu up", false, {"\x02", "\x03", ""}, true, 3, 2, 1},
      {"autoend after a launch", true, {"\x03", "\x03"}, false, 1, 1, 0},
      {"autoend after -1", true, {std::string(1, '\0'), "\x03"}, false, 1, 0, 0},
      {"autoend after a failure", true, {"\x02", "\x03"}, true, 1, 1, 1},
  };
  // Reads, menu and images are set afresh each pass, because the fixture's fake lives across the
  // whole loop.
  for (const Case& c : cases) {
    dv.calls.clear();
    dv.reads.assign(c.reads.begin(), c.reads.end());
    dv.files["TOOLS.MDF"] = DosFile{MenuFile(c.autoEnd)};
    // A case that removed the writer's image is followed by one that puts it back.
    if (c.missingWriter) dv.files.erase("WP.DVP");
    if (!c.missingWriter) dv.files["WP.DVP"] = DosFile{Image()};
    EXPECT_EQ(Run(), 0) << c.name;
    EXPECT_EQ(Count("read"), c.readsDone) << c.name;
    EXPECT_EQ(Count("open WP.DVP") + Count("open CA.DVP"), c.launches) << c.name;
    EXPECT_EQ(Count("errorbox"), c.boxes) << c.name;
    EXPECT_EQ(Count("free"), 1) << c.name << ": the run ends through the release";
  }
}

class ErrorRoutine : public ::testing::Test {
 protected:
  FakeDv dv;
};

// The box text is cut at 255 bytes. BX carries C0h in its high byte and the shown length in its
// low byte, so 300 characters give C0FFh.
TEST_F(ErrorRoutine, TextsUpTo255AreShownWholeAndLongerOnesCut) {
  struct Case {
    size_t length;
    size_t shown;
  } cases[] = {{0, 0}, {38, 38}, {255, 255}, {256, 255}, {300, 255}};
  for (const Case& c : cases) {
    std::string text(c.length, 'e');
    ShowError(0x2A000010, TextView{text.data(), uint16_t(text.size())}, 2, 59, false);
    Call box = dv.calls.back();
    EXPECT_EQ(box.data, B(std::string(c.shown, 'e'))) << c.length;
    EXPECT_EQ(box.in.BX, 0xC000 | c.shown) << c.length;
  }
}

// A non-fatal box returns, so ExitCodeOf gives -1 for no exit. A fatal one exits with code 0. The
// three calls are the two boxes and then the exit.
TEST_F(ErrorRoutine, NonFatalReturnsAndFatalEndsWithCodeZero) {
  EXPECT_EQ(ExitCodeOf([] { ShowError(0x2A000010, View(" x"), 1, 3, false); }), -1);
  EXPECT_EQ(ExitCodeOf([] { ShowError(0x2A000010, View(" x"), 1, 3, true); }), 0);
  EXPECT_EQ(dv.calls.size(), 3u) << "box, box, exit";
  EXPECT_TRUE(dv.calls.back().IsDos(0x4C));
}

// Rows and columns above 255 keep only their low bytes, so 0102h gives CL 02h and 013Bh gives CH
// 3Bh. DX takes the high word of handle 2A000010h.
TEST_F(ErrorRoutine, RowsAndColumnsAreSentUnchangedInTheirLowBytes) {
  ShowError(0x2A000010, View(" x"), 0x0102, 0x013B, false);
  EXPECT_EQ(dv.calls.back().in.CL, 0x02);
  EXPECT_EQ(dv.calls.back().in.CH, 0x3B);
  EXPECT_EQ(dv.calls.back().in.DX, 0x2A00);
}

}  // namespace
