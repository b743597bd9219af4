// The register calls served through Desk::serve: level, object check, error box, place, start;
// and where a placement puts a window.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "desk/dv/objects.h"
#include "desk/dv/register_calls.h"
#include "desk_rig.h"

namespace desk {
namespace {

using namespace dv_api;

using desk_test::DeskRig;

Registers Call(std::uint16_t ax) {
  Registers regs{};
  regs.AX = ax;
  return regs;
}

struct ApiLevelCase {
  const char* name;
  std::uint16_t ax, bx;  // the call (110Bh or DE0Bh) and the level asked for
  std::uint16_t dv;      // the desk's version
  std::uint16_t answer;  // AX afterwards
  std::vector<std::string> lines;
};

// The level asked for is traced as it was; AX answers the desk's version; a request above it
// shows the desk's own box, which takes events up to Esc or a click.
TEST(DeskRegisterCalls, ApiLevelAnswersTheDesksVersionAndABoxWhenAskedForMore) {
  const std::string box = "versionbox \" This program needs DESQview ";
  const ApiLevelCase cases[] = {
      {"the program's level", kCallApiLevel, 0x0201, 0x0201, 0x0201, {"apilevel 0201"}},
      {"DE0Bh is the same call", kCallApiLevelDe, 0x0201, 0x0201, 0x0201, {"apilevel 0201"}},
      {"a lower level", kCallApiLevel, 0x0100, 0x0201, 0x0201, {"apilevel 0100"}},
      {"a later desk", kCallApiLevel, 0x0201, 0x023C, 0x023C, {"apilevel 0201"}},
      {"one minor version more",
       kCallApiLevel,
       0x0202,
       0x0201,
       0x0201,
       {"apilevel 0202", box + "2.02 or later.\\r\\n This is DESQview 2.01.\""}},
      {"by DE0Bh, a later major version",
       kCallApiLevelDe,
       0x0300,
       0x023C,
       0x023C,
       {"apilevel 0300", box + "3.00 or later.\\r\\n This is DESQview 2.60.\""}},
  };
  for (const ApiLevelCase& c : cases) {
    DeskRig rig("key Enter\nclick right 0 0\nkey q\n",
                [&c](Config& config) { config.dvVersion = c.dv; });
    Registers regs = Call(c.ax);
    regs.BX = c.bx;
    regs.CX = 0x1234;
    Registers after = rig.call(kInterrupt, regs);
    EXPECT_EQ(after.AX, c.answer) << c.name;
    EXPECT_EQ(after.BX, c.bx) << c.name;
    EXPECT_EQ(after.CX, 0x1234) << c.name;
    EXPECT_EQ(rig.traceLines(), c.lines) << c.name;
    // Without a box every event is left; a box took the Enter and the click that removed it.
    rig.message(kMessageRead, kSelectorHandle, 0x20100000);
    EXPECT_EQ(rig.lastTrace(), c.lines.size() == 1 ? "read 20100000 -> 0D" : "read 20100000 -> 71")
        << c.name;
    EXPECT_EQ(rig.dumps().size(), c.lines.size()) << c.name;
  }
}

TEST(DeskRegisterCalls, TheVersionBoxShowsWhatIsNeededAndWhatRuns) {
  DeskRig rig("key Esc\n");
  Registers regs = Call(kCallApiLevel);
  regs.BX = 0x0300;
  rig.call(kInterrupt, regs);
  std::vector<std::vector<std::string>> dumps = rig.dumps();
  ASSERT_EQ(dumps.size(), 1u);
  // 2 rows by 44 columns, centred: the frame from row 10, column 17.
  EXPECT_NE(dumps[0][11].find("\u2502 This program needs DESQview 3.00 or later. \u2502"),
            std::string::npos);
  EXPECT_NE(dumps[0][12].find("\u2502 This is DESQview 2.01.                     \u2502"),
            std::string::npos);
}

struct ObjectCase {
  std::uint16_t es, di;
  std::uint16_t bx;
  const char* line;
};

TEST(DeskRegisterCalls, TheObjectCheckAnswersFfffForLiveObjectsOnly) {
  DeskRig rig;
  rig.message(kMessageFree, kSelectorHandle, 0x20100000);  // the own keyboard is freed
  const ObjectCase cases[] = {
      {0x2000, 0x0000, 0xFFFF, "isobject 20000000 -> yes"},
      {0x2010, 0x0000, 0x0000, "isobject 20100000 -> no"},
      {0x2000, 0x0001, 0x0000, "isobject 20000001 -> no"},
      {0x2020, 0x0000, 0x0000, "isobject 20200000 -> no"},
      {0x0000, 0x0000, 0x0000, "isobject 00000000 -> no"},
  };
  for (const ObjectCase& c : cases) {
    Registers regs = Call(kCallIsObject);
    regs.ES = c.es;
    regs.DI = c.di;
    regs.BX = 0x1234;
    EXPECT_EQ(rig.call(kInterrupt, regs).BX, c.bx) << c.line;
    EXPECT_EQ(rig.lastTrace(), c.line);
  }
}

Registers ErrorBoxCall(DeskRig& rig, const std::string& text, std::uint8_t rows,
                       std::uint8_t columns, std::uint8_t bh = 0xC0) {
  rig.memory.put(0x30000000, text);
  Registers regs = Call(kCallErrorBox);
  regs.ES = 0x3000;
  regs.DI = 0x0000;
  regs.BX = std::uint16_t(bh << 8 | text.size());
  regs.CX = std::uint16_t(columns << 8 | rows);
  regs.DX = 0x2000;
  return rig.call(kInterrupt, regs);
}

TEST(DeskRegisterCalls, TheErrorBoxIsDumpedTracedWithItsAnswerAndGoneAfterwards) {
  DeskRig rig("key Enter\nkey Esc\nkey q\n");
  Registers after = ErrorBoxCall(rig, " Unable to open\r\n X.DVP", 2, 20);
  EXPECT_EQ(after.AX, kCallErrorBox);
  EXPECT_EQ(after.BX, 27);
  EXPECT_EQ(after.DX, 0x2000);
  EXPECT_EQ(rig.lastTrace(),
            "errorbox 2000 rows=02 cols=14 bh=C0 \" Unable to open\\r\\n X.DVP\" -> 27");
  std::vector<std::vector<std::string>> dumps = rig.dumps();
  ASSERT_EQ(dumps.size(), 1u);
  // 4 rows by 22 columns, centred: rows 10 to 13 from column 29.
  EXPECT_NE(dumps[0][11].find("\u2502 Unable to open     \u2502"), std::string::npos);
  EXPECT_NE(dumps[0][12].find("\u2502 X.DVP              \u2502"), std::string::npos);

  rig.message(kMessageRead, kSelectorHandle,
              0x20100000);  // a plain read: the box took the Enter and the Esc
  EXPECT_EQ(rig.lastTrace(), "read 20100000 -> 71");
  std::vector<std::vector<std::string>> later = rig.dumps();
  ASSERT_EQ(later.size(), 2u);
  EXPECT_EQ(later[1][11].find("Unable"), std::string::npos);
}

struct GestureCase {
  const char* name;
  std::uint8_t bh;
  const char* script;  // ends in `key q` where something is to be left for the next read
  int bx;              // what the box answers
  const char* left;    // what the next plain read gets
};

// Only Esc and the button that BX bits 13 and 14 name remove the box; everything else at the box
// is taken and ignored, a `read` line too.
TEST(DeskRegisterCalls, OnlyEscOrTheNamedButtonRemovesTheErrorBox) {
  const GestureCase cases[] = {
      {"Esc", 0xC0, "key Esc\nkey q", 27, "71"},
      {"a right click, the program's button", 0xC0, "click right 0 0\nkey q", 2, "71"},
      {"a left click when right is named", 0xC0, "click left 12 40\nkey Esc\nkey q", 27, "71"},
      {"a right click when left is named", 0xA0, "click right 12 40\nclick left 3 3\nkey q", 1,
       "71"},
      {"either button (00), left", 0x80, "click left 24 79\nkey q", 1, "71"},
      {"either button (00), right", 0x00, "click right 24 79\nkey q", 2, "71"},
      {"either button (11), left", 0xE0, "click left 0 0\nkey q", 1, "71"},
      {"either button (11), right", 0x60, "click right 0 0\nkey q", 2, "71"},
      {"Enter and other keys are ignored", 0xC0,
       "key Enter Up Down Tab Backspace\ntext a Z\nkey Esc\nkey q", 27, "71"},
      {"a read line is taken and ignored", 0xC0, "read 04\nkey Esc\nkey q", 27, "71"},
      {"the bell bit changes nothing with a script", 0x80, "key Enter\nkey Esc\nkey q", 27, "71"},
      // A used-up script ends the next keystroke read as Esc would, too.
      {"a used-up script removes it as Esc would", 0xC0, "key Enter\ntext x", 27, "1B"},
  };
  for (const GestureCase& c : cases) {
    DeskRig rig(c.script);
    Registers after = ErrorBoxCall(rig, " Oops", 1, 10, c.bh);
    EXPECT_EQ(after.BX, c.bx) << c.name;
    EXPECT_EQ(rig.lastTrace(), "errorbox 2000 rows=01 cols=0A bh=" + HexByte(c.bh) +
                                   " \" Oops\" -> " + std::to_string(c.bx))
        << c.name;
    rig.message(kMessageRead, kSelectorHandle, 0x20100000);
    EXPECT_EQ(rig.lastTrace(), std::string("read 20100000 ->") + (*c.left ? " " : "") + c.left)
        << c.name;
  }
}

struct LengthCase {
  std::uint16_t bx;
  std::size_t length;
};

TEST(DeskRegisterCalls, TheErrorBoxTextIsAsLongAsBxBitsZeroToTwelve) {
  const std::string text(0x2000, 'x');
  const LengthCase cases[] = {
      {0xC005, 5}, {0xC105, 0x105}, {0xFFFF, 0x1FFF}, {0x2000, 0}, {0x1FFF, 0x1FFF}, {0x8001, 1},
  };
  for (const LengthCase& c : cases) {
    DeskRig rig;
    rig.memory.put(0x30000000, text);
    Registers regs = Call(kCallErrorBox);
    regs.ES = 0x3000;
    regs.BX = c.bx;
    regs.CX = 0x0501;
    regs.DX = 0x2000;
    rig.call(kInterrupt, regs);
    EXPECT_EQ(rig.lastTrace(), "errorbox 2000 rows=01 cols=05 bh=" + HexByte(c.bx >> 8) + " \"" +
                                   std::string(c.length, 'x') + "\" -> 27")
        << std::hex << c.bx;
  }
}

TEST(DeskRegisterCalls, AnErrorBoxOfSizeZeroFitsItsText) {
  DeskRig rig;
  ErrorBoxCall(rig, " Unable to open\r\n A.DVP", 0, 0);
  EXPECT_EQ(rig.lastTrace(),
            "errorbox 2000 rows=00 cols=00 bh=C0 \" Unable to open\\r\\n A.DVP\" -> 27");
  std::vector<std::vector<std::string>> dumps = rig.dumps();
  ASSERT_EQ(dumps.size(), 1u);
  // 2 rows by 15 columns inside the frame: rows 10 to 13, columns 31 to 47.
  std::string horizontal;
  for (int i = 0; i < 15; ++i) horizontal += "\u2500";
  EXPECT_NE(dumps[0][10].find("\u250c" + horizontal + "\u2510"), std::string::npos);
  EXPECT_NE(dumps[0][11].find("\u2502 Unable to open\u2502"), std::string::npos);
  EXPECT_NE(dumps[0][12].find("\u2502 A.DVP         \u2502"), std::string::npos);
  EXPECT_NE(dumps[0][13].find("\u2514" + horizontal + "\u2518"), std::string::npos);
}

// The screen column of the first top-left frame corner on a dumped row, or -1.
int CornerColumn(const std::string& line) {
  std::size_t at = line.find("\u250c");
  if (at == std::string::npos) return -1;
  int column = 0;
  for (std::size_t i = 0; i < at; ++i) column += (std::uint8_t(line[i]) & 0xC0) != 0x80;
  return column;
}

// The screen cell of the frame corner of the window made last, from the latest screen dump.
std::pair<int, int> PromptCorner(DeskRig& rig) {
  rig.message(kMessageRead, kSelectorHandle, 0x20100000);  // a read dumps the screen
  std::vector<std::string> dump = rig.dumps().back();
  for (int row = 0; row < int(dump.size()); ++row) {
    int column = CornerColumn(dump[std::size_t(row)]);
    if (column >= 0) return {row, column};
  }
  return {-1, -1};
}

Registers PlaceCall(std::uint16_t es, std::uint16_t bx, std::uint8_t dl, std::uint8_t cl,
                    std::uint8_t ch) {
  Registers regs = Call(kCallPlaceWindow);
  regs.ES = es;
  regs.BX = bx;
  regs.DX = std::uint16_t(0xAB00 | dl);
  regs.CX = std::uint16_t(ch << 8 | cl);
  return regs;
}

// The own window set up as the program sets up a menu of 6 rows by 21 columns: frameless, in
// the top right corner; then a prompt window of 4 rows by 65 columns, 2020:0000.
void MenuAndPrompt(DeskRig& rig) {
  rig.write(0x20000000, desk_test::Stream(0x00, {0xD7, 0xC3, 6, 21, 0xC5, 6, 21, 0xC2, 0, 59}));
  rig.memory.put(0x10000000, std::string("T"));
  rig.message(kMessageNew, kSelectorWindow, 0, {0x10000000, 1, 4, 65, 0, 0, 0, 0});
}

struct DeskPlaceCase {
  const char* name;
  std::uint16_t bx;
  std::uint8_t dl, cl, ch;
  int frameRow, frameColumn;  // the prompt's top-left frame corner
};

TEST(DeskRegisterCalls, PlaceWindowPlacesWithinTheWindowBxNamesOrTheScreen) {
  const DeskPlaceCase cases[] = {
      // Left and bottom in the menu, 5 rows down: right under the menu, kept on the screen.
      {"the program's prompt", 0x2000, 0x1E, 5, 0, 6, 13},
      {"top left of the menu, kept on the screen", 0x2000, 0x0A, 0, 0, 0, 13},
      {"centred on the screen", 0x0000, 0x05, 0, 0, 9, 6},
      {"bottom right of the screen, 2 rows up and 3 columns left", 0x0000, 0x0F, 0xFE, 0xFD, 18,
       11},
  };
  for (const DeskPlaceCase& c : cases) {
    DeskRig rig;
    MenuAndPrompt(rig);
    Registers after = rig.call(kInterrupt, PlaceCall(0x2020, c.bx, c.dl, c.cl, c.ch));
    EXPECT_EQ(after.DX, 0xAB00 | c.dl) << c.name;
    EXPECT_EQ(rig.lastTrace(), "place 2020 " + HexWord(c.bx) + " dl=" + HexByte(c.dl) +
                                   " cl=" + HexByte(c.cl) + " ch=" + HexByte(c.ch))
        << c.name;
    EXPECT_EQ(PromptCorner(rig), std::make_pair(c.frameRow, c.frameColumn)) << c.name;
  }
}

TEST(DeskRegisterCalls, PlaceWindowWithoutBothWindowsMovesNothing) {
  DeskRig rig;
  MenuAndPrompt(rig);
  rig.call(kInterrupt, PlaceCall(0x2020, 0x0000, 0x05, 0, 0));
  rig.call(kInterrupt, PlaceCall(0x2020, 0x2990, 0x0A, 0, 0));  // no such reference window
  rig.call(kInterrupt, PlaceCall(0x2990, 0x0000, 0x0A, 0, 0));  // no such window to move
  rig.call(kInterrupt, PlaceCall(0x2020, 0x2020, 0x00, 0, 0));  // unchanged, no offset
  EXPECT_EQ(PromptCorner(rig), std::make_pair(9, 6));
}

struct PlaceCase {
  const char* name;
  std::uint8_t dl;
  PlaceArea area;
  int rows, columns;
  bool framed;
  int rowOffset, columnOffset;
  int row, column;  // where the content's top-left cell ends up, from (3, 4)
};

TEST(WindowPlacement, DlAlignsContentEdgesThenOffsetsThenKeepsTheWindowOnTheScreen) {
  const PlaceArea menu{0, 59, 6, 21};
  const PlaceArea box{5, 10, 10, 40};
  const PlaceCase cases[] = {
      {"unchanged both ways, no offsets: it stays", 0x00, box, 4, 20, true, 0, 0, 3, 4},
      {"unchanged both ways: offset from where it is", 0x00, box, 4, 20, true, 5, -2, 8, 2},
      {"unchanged and offset: kept on the screen", 0x00, box, 4, 20, true, -9, 0, 1, 4},
      {"left only: the row offset from where it is", 0x02, box, 4, 20, true, 5, 2, 8, 12},
      {"bottom only: the column offset from where it is", 0x0C, box, 4, 20, true, 1, 5, 12, 9},
      {"centred", 0x05, box, 4, 20, true, 0, 0, 8, 20},
      {"left and top", 0x0A, box, 4, 20, true, 0, 0, 5, 10},
      {"right and bottom", 0x0F, box, 4, 20, true, 0, 0, 11, 30},
      {"positive offsets go down and right", 0x0A, box, 4, 20, true, 2, 3, 7, 13},
      {"negative offsets go up and left", 0x0F, box, 4, 20, true, -2, -3, 9, 27},
      {"centred offsets", 0x05, box, 4, 20, true, -1, 1, 7, 21},
      {"left of the menu, bottom plus 5: kept inside on the right", 0x1E, menu, 4, 65, true, 5, 0,
       7, 14},
      {"the same without bit 4", 0x0E, menu, 4, 65, true, 5, 0, 7, 14},
      {"top of the menu: the frame kept below the screen's top", 0x0A, menu, 4, 65, true, 0, 0, 1,
       14},
      {"frameless may touch the edges", 0x0F, kWholeScreen, 4, 65, false, 0, 0, 21, 15},
      {"framed keeps its frame on", 0x0F, kWholeScreen, 4, 65, true, 0, 0, 20, 14},
      {"left and top of the screen, framed", 0x0A, kWholeScreen, 4, 65, true, 0, 0, 1, 1},
      {"centred on the screen", 0x05, kWholeScreen, 4, 65, true, 0, 0, 10, 7},
      {"centred and larger than the area leans up and left",
       0x05,
       {5, 10, 2, 10},
       3,
       13,
       false,
       0,
       0,
       4,
       8},
      {"offset past the bottom", 0x0B, kWholeScreen, 4, 10, true, 40, 0, 20, 69},
      {"too large for the screen", 0x0F, kWholeScreen, 30, 90, true, 0, 0, 1, 1},
  };
  for (const PlaceCase& c : cases) {
    Window window = MakeWindow("", c.rows, c.columns);
    window.framed = c.framed;
    window.row = 3;
    window.column = 4;
    PlaceWindow(window, c.area, c.dl, c.rowOffset, c.columnOffset);
    EXPECT_EQ(window.row, c.row) << c.name;
    EXPECT_EQ(window.column, c.column) << c.name;
  }
}

TEST(DeskRegisterCalls, StartHandsTheImageToTheLauncherAndReturnsTheTaskSegment) {
  DeskRig rig;
  std::vector<std::uint8_t> image(0x1A0, 0);
  image[0x64] = 'C';
  image[0x65] = '\\';
  rig.memory.put(0x30000000, image);
  Registers regs = Call(kCallStartApplication);
  regs.ES = 0x3000;
  regs.DI = 0x0000;
  regs.BX = std::uint16_t(image.size());
  EXPECT_EQ(rig.call(kInterrupt, regs).BX, 0x4001);
  EXPECT_EQ(rig.lastTrace(),
            "start len=01A0 drive=C dir=\"\\\\\" parms=\"\" program=\"\" -> 40010000");
}

TEST(DeskRegisterCalls, UnknownFunctionsAreTracedAndLeftAlone) {
  DeskRig rig;
  Registers regs = Call(0x1024);
  regs.BX = 0x5555;
  Registers after = rig.call(kInterrupt, regs);
  EXPECT_EQ(after.BX, 0x5555);
  EXPECT_EQ(rig.lastTrace(), "int 15 AX=1024");
}

}  // namespace
}  // namespace desk
