// The register calls served through Desk::serve: level, object check, error box, place, start.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "desk/objects.h"
#include "desk/register_calls.h"
#include "desk_fakes.h"

namespace desk {
namespace {

using desk_test::DeskRig;

Registers Call(std::uint16_t ax) {
  Registers regs{};
  regs.ax = ax;
  return regs;
}

TEST(DeskRegisterCalls, ApiLevelIsTracedAndChangesNoRegister) {
  DeskRig rig;
  Registers regs = Call(0x110B);
  regs.bx = 0x0201;
  regs.cx = 0x1234;
  Registers after = rig.call(0x15, regs);
  EXPECT_EQ(after.ax, 0x110B);
  EXPECT_EQ(after.bx, 0x0201);
  EXPECT_EQ(after.cx, 0x1234);
  EXPECT_EQ(rig.lastTrace(), "apilevel 0201");
}

struct ObjectCase {
  std::uint16_t es, di;
  std::uint16_t bx;
  const char* line;
};

TEST(DeskRegisterCalls, TheObjectCheckAnswersFfffForLiveObjectsOnly) {
  DeskRig rig;
  rig.message(0x02, 0x00, 0x20100000);  // the own keyboard is freed
  const ObjectCase cases[] = {
      {0x2000, 0x0000, 0xFFFF, "isobject 20000000 -> yes"},
      {0x2010, 0x0000, 0x0000, "isobject 20100000 -> no"},
      {0x2000, 0x0001, 0x0000, "isobject 20000001 -> no"},
      {0x2020, 0x0000, 0x0000, "isobject 20200000 -> no"},
      {0x0000, 0x0000, 0x0000, "isobject 00000000 -> no"},
  };
  for (const ObjectCase& c : cases) {
    Registers regs = Call(0x1016);
    regs.es = c.es;
    regs.di = c.di;
    regs.bx = 0x1234;
    EXPECT_EQ(rig.call(0x15, regs).bx, c.bx) << c.line;
    EXPECT_EQ(rig.lastTrace(), c.line);
  }
}

Registers ErrorBoxCall(DeskRig& rig, const std::string& text, std::uint8_t rows,
                       std::uint8_t columns) {
  rig.memory.put(0x30000000, text);
  Registers regs = Call(0x101F);
  regs.es = 0x3000;
  regs.di = 0x0000;
  regs.bx = std::uint16_t(0xC000 | text.size());
  regs.cx = std::uint16_t(columns << 8 | rows);
  regs.dx = 0x2000;
  return rig.call(0x15, regs);
}

TEST(DeskRegisterCalls, TheErrorBoxIsTracedDumpedAndGoneAfterwards) {
  DeskRig rig("key Enter\nkey Esc\n");
  ErrorBoxCall(rig, " Unable to open\r\n X.DVP", 2, 20);
  EXPECT_EQ(rig.lastTrace(), "errorbox 2000 rows=02 cols=14 bh=C0 \" Unable to open\\r\\n X.DVP\"");
  std::vector<std::vector<std::string>> dumps = rig.dumps();
  ASSERT_EQ(dumps.size(), 1u);
  // 4 rows by 22 columns, centred: rows 10 to 13 from column 29.
  EXPECT_NE(dumps[0][11].find("\u2502 Unable to open     \u2502"), std::string::npos);
  EXPECT_NE(dumps[0][12].find("\u2502 X.DVP              \u2502"), std::string::npos);

  rig.message(0x04, 0x00, 0x20100000);  // a plain read: the box took the Enter
  EXPECT_EQ(rig.lastTrace(), "read 20100000 -> 1B");
  std::vector<std::vector<std::string>> after = rig.dumps();
  ASSERT_EQ(after.size(), 2u);
  EXPECT_EQ(after[1][11].find("Unable"), std::string::npos);
}

TEST(DeskRegisterCalls, AReadLineAfterTheErrorBoxIsLeftForTheNextRead) {
  DeskRig rig("read 04\n");
  ErrorBoxCall(rig, " Oops", 1, 10);
  EXPECT_EQ(rig.message(0x04, 0x00, 0x20100000), (std::vector<std::uint32_t>{0xD0000000, 1}));
  EXPECT_EQ(rig.lastTrace(), "read 20100000 -> 04");
}

TEST(DeskRegisterCalls, AnErrorBoxWithAUsedUpScriptIsDismissedAtOnce) {
  DeskRig rig;
  Registers after = ErrorBoxCall(rig, " Fatal", 1, 10);
  EXPECT_EQ(after.ax, 0x101F);
  EXPECT_EQ(rig.dumps().size(), 1u);
}

TEST(DeskRegisterCalls, PlaceWindowPutsTheWindowRowsBelowTheReferenceAndCentresIt) {
  DeskRig rig;
  rig.memory.put(0x10000000, std::string("T"));
  rig.message(0x01, 0x08, 0, {0x10000000, 1, 4, 65, 0, 0, 0, 0});
  Registers regs = Call(0x1023);
  regs.es = 0x2020;
  regs.bx = 0x2000;
  regs.dx = 0xAB1E;
  regs.cx = 0x0005;
  Registers after = rig.call(0x15, regs);
  EXPECT_EQ(after.dx, 0xAB1E);
  EXPECT_EQ(rig.lastTrace(), "place 2020 2000 dl=1E cl=05 ch=00");
  rig.message(0x04, 0x00, 0x20100000);  // dump the screen
  // The own window's content starts at row 1, so the prompt's starts at row 6, column 7, and
  // its frame and centred title lie on row 5 from column 6 on.
  std::string horizontal;
  for (int i = 0; i < 32; ++i) horizontal += "\u2500";
  EXPECT_EQ(rig.dumps().at(0).at(5),
            "\u2502     \u250c" + horizontal + "T" + horizontal + "\u2510      \u2502");
}

struct PlaceCase {
  int referenceRow;
  std::uint8_t below;
  int rows, columns;
  bool framed;
  int row, column;
};

TEST(WindowPlacement, TheWindowStaysOnTheScreenWithItsFrame) {
  const PlaceCase cases[] = {
      {1, 5, 4, 65, true, 6, 7},     {0, 5, 4, 65, true, 5, 7},
      {0, 30, 4, 65, true, 20, 7},    // kept above the bottom edge
      {20, 5, 4, 10, false, 21, 35},  // frameless: may touch the edge
      {0, 0, 4, 65, true, 1, 7},      // the frame stays below the top edge
      {0, 0, 30, 90, true, 1, 1},     // too large: the top-left stays on the screen
  };
  for (const PlaceCase& c : cases) {
    Window reference = MakeWindow("", 2, 2);
    reference.row = c.referenceRow;
    Window window = MakeWindow("", c.rows, c.columns);
    window.framed = c.framed;
    PlaceBelow(window, reference, c.below);
    EXPECT_EQ(window.row, c.row) << c.referenceRow << " " << int(c.below);
    EXPECT_EQ(window.column, c.column) << c.referenceRow << " " << int(c.below);
  }
}

TEST(DeskRegisterCalls, StartHandsTheImageToTheLauncherAndReturnsTheTaskSegment) {
  DeskRig rig;
  std::vector<std::uint8_t> image(0x1A0, 0);
  image[0x64] = 'C';
  image[0x65] = '\\';
  rig.memory.put(0x30000000, image);
  Registers regs = Call(0x102C);
  regs.es = 0x3000;
  regs.di = 0x0000;
  regs.bx = std::uint16_t(image.size());
  EXPECT_EQ(rig.call(0x15, regs).bx, 0x4001);
  EXPECT_EQ(rig.lastTrace(),
            "start len=01A0 drive=C dir=\"\\\\\" parms=\"\" program=\"\" -> 40010000");
}

TEST(DeskRegisterCalls, UnknownFunctionsAreTracedAndLeftAlone) {
  DeskRig rig;
  Registers regs = Call(0x1024);
  regs.bx = 0x5555;
  Registers after = rig.call(0x15, regs);
  EXPECT_EQ(after.bx, 0x5555);
  EXPECT_EQ(rig.lastTrace(), "int 15 AX=1024");
}

}  // namespace
}  // namespace desk
