// The menu description grammar: the model a file loads as, and the box for every fault.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "fake_dv.h"
#include "menufile/color_names.h"
#include "menufile/load_menu_description.h"
#include "menufile/menu_model.h"

namespace {

using fakes::ErrorBox;
using fakes::ExitCodeOf;
using fakes::FakeDv;

// The fault boxes must carry this handle's high half, 0x2345, as their window segment; the low
// half is zero.
const ObjectHandle OwnWindow = 0x23450000;

// Builds the text from the stored length, so any bytes in chars past length never reach a
// comparison; one template serves every capacity N.
template <uint16_t N>
std::string Text(const ShortString<N>& text) {
  return std::string(text.chars, text.length);
}

// An item ID has no length field, so both of its two bytes are always read.
std::string Id(const MenuItem& item) {
  return std::string(item.Id, 2);
}

// A complete item section.
std::string Item(const std::string& id) {
  // Each value is derived from the id, so Item("AB") gives ":ITEM ID=AB DESC=ItemAB DVP=AB.DVP"
  // plus CRLF, and that section is complete. The closing CRLF makes the next header start a line
  // of its own.
  return ":ITEM ID=" + id + " DESC=Item" + id + " DVP=" + id + ".DVP\r\n";
}

// count lines, each holding text (empty lines when text is empty).
std::string Lines(int count, const std::string& text = "") {
  std::string lines;
  for (int i = 0; i < count; ++i) lines += text + "\r\n";
  return lines;
}

// Each test starts from the argument MENU.MDF and an empty model, and Load writes the file under
// that name.
class Grammar : public ::testing::Test {
 protected:
  FakeDv dos;

  void SetUp() override {
    dos.onlyDos = true;
    // The loader opens the file this argument names, and every fault message ends with it.
    SetCommandLineArgument("MENU.MDF");
    // The model is global, so a test that loads nothing would otherwise see what an earlier test
    // left behind.
    MenuModel = MenuModelRecord{};
  }
  // Clears the argument so no name carries past this fixture.
  void TearDown() override { SetCommandLineArgument(nullptr); }

  // Loads content as MENU.MDF; true when the load returned.
  bool Load(const std::string& content) {
    // Loops call Load again and again, and each call replaces the whole content of the one fake
    // file.
    dos.files["MENU.MDF"].data = content;
    // -1 stands for a load that returned; any other value is the code the load ended the run with,
    // which the fault tests check for zero.
    exitCode = ExitCodeOf([] { LoadMenuDescription(OwnWindow); });
    return exitCode == -1;
  }

  int exitCode = -1;
};

// Tags may stand on the lines after their header, and the braces hold a comment in the file.
// Colour names match regardless of letter case here, yellow giving 14 and BLUE giving 1.
TEST_F(Grammar, CompleteFileLoads) {
  ASSERT_TRUE(
      Load(":MENU\r\n"
           "TITLE='Office tools' AUTOEND=N\r\n"
           "FORCOLOR=yellow BKGCOLOR=BLUE {menu colours}\r\n"
           ":ITEM ID=WP DESC='Word processor' DVP=C:\\DV\\WP.DVP PATH=C:\\WP PARM=?\r\n"
           ":ITEM ID=CA DESC=Calculator DVP=CALC.DVP\r\n"));
  EXPECT_EQ(Text(MenuModel.Title), "Office tools");
  EXPECT_FALSE(MenuModel.AutoEnd);
  EXPECT_FALSE(MenuModel.WinPosDvp);
  EXPECT_EQ(MenuModel.ForColor, 14);
  EXPECT_EQ(MenuModel.BkgColor, 1);
  EXPECT_TRUE(MenuModel.ColorsGiven);
  // Items are numbered from 1, so Items[1] is the first :ITEM section.
  ASSERT_EQ(MenuModel.ItemCount, 2);
  const MenuItem& wp = MenuModel.Items[1];
  EXPECT_EQ(Id(wp), "WP");
  EXPECT_EQ(Text(wp.Desc), "Word processor");
  EXPECT_EQ(Text(wp.Dvp), "C:\\DV\\WP.DVP");
  EXPECT_EQ(Text(wp.Path), "C:\\WP");
  EXPECT_EQ(Text(wp.Parm), "?");
  EXPECT_EQ(Text(wp.ParmPrompt), "");
  const MenuItem& ca = MenuModel.Items[2];
  EXPECT_EQ(Id(ca), "CA");
  EXPECT_EQ(Text(ca.Desc), "Calculator");
  EXPECT_EQ(Text(ca.Dvp), "CALC.DVP");
  EXPECT_EQ(Text(ca.Path) + Text(ca.Parm) + Text(ca.ParmPrompt), "");
  // "Word processor" has 14 characters, which beats the 12 of the title and the 10 of
  // "Calculator".
  EXPECT_EQ(MenuModel.WidestText, 14);
  EXPECT_TRUE(dos.ErrorBoxes().empty());
}

TEST_F(Grammar, FileIsOpenedForReadingOnlyAndClosed) {
  ASSERT_TRUE(Load(Item("AB")));
  ASSERT_EQ(dos.Opens().size(), 1u);
  EXPECT_EQ(dos.Opens()[0].name, "MENU.MDF");
  // Mode 0 is the DOS read-only access mode.
  EXPECT_EQ(dos.Opens()[0].mode, 0);
  EXPECT_EQ(dos.Closes(), 1);
}

TEST_F(Grammar, FileWithoutSectionsLoadsEmpty) {
  // Both an empty file and one holding only a brace comment and blank lines count as having no
  // sections.
  for (const char* content : {"", "{ nothing here }\r\n\r\n"}) {
    ASSERT_TRUE(Load(content)) << content;
    EXPECT_EQ(MenuModel.ItemCount, 0);
    EXPECT_EQ(Text(MenuModel.Title), "");
    EXPECT_EQ(MenuModel.WidestText, 0);
  }
}

TEST_F(Grammar, WithoutMenuSectionTheSettingsAreThoseASectionStartsFrom) {
  // These values are set before the load to show that the load resets them even though the file
  // has no :MENU section.
  MenuModel.ForColor = 3;
  MenuModel.AutoEnd = true;
  ASSERT_TRUE(Load(Item("AB")));
  EXPECT_EQ(MenuModel.ForColor, NoColor);
  EXPECT_EQ(MenuModel.BkgColor, NoColor);
  EXPECT_FALSE(MenuModel.ColorsGiven);
  EXPECT_FALSE(MenuModel.AutoEnd);
  EXPECT_FALSE(MenuModel.WinPosDvp);
  EXPECT_EQ(MenuModel.ItemCount, 1);
}

TEST_F(Grammar, HeadersAndTagsIgnoreLetterCaseAndSectionsComeInAnyOrder) {
  ASSERT_TRUE(Load(":Item id=ab desc=Editor dvp=ED.DVP\r\n:menu TITLE='Main menu'\r\n"));
  EXPECT_EQ(Text(MenuModel.Title), "Main menu");
  ASSERT_EQ(MenuModel.ItemCount, 1);
  // The ID keeps the lower case it was written in. Only header and tag names ignore case.
  EXPECT_EQ(Id(MenuModel.Items[1]), "ab");
}

struct OptionCase {
  const char* text;
  bool on;
};

TEST_F(Grammar, AutoEndIsOnWhenItsValueStartsWithY) {
  // Only the first letter of the value counts. A bare AUTOEND and an empty value give off and are
  // not faults.
  const OptionCase cases[] = {{"AUTOEND=Yes", true}, {"AUTOEND=y", true}, {"AUTOEND=No", false},
                              {"AUTOEND=1", false},  {"AUTOEND", false},  {"AUTOEND=", false}};
  for (const OptionCase& c : cases) {
    ASSERT_TRUE(Load(std::string(":MENU TITLE=M ") + c.text)) << c.text;
    EXPECT_EQ(MenuModel.AutoEnd, c.on) << c.text;
  }
}

TEST_F(Grammar, WinPosIsDvpOnlyForTheNameDvp) {
  // The apostrophes stay on 'DVP', so it does not match the name.
  const OptionCase cases[] = {
      {"WINPOS=dvp", true}, {"WINPOS=DVP", true}, {"WINPOS='DVP'", false}, {"WINPOS=TOP", false}};
  for (const OptionCase& c : cases) {
    ASSERT_TRUE(Load(std::string(":MENU TITLE=M ") + c.text)) << c.text;
    EXPECT_EQ(MenuModel.WinPosDvp, c.on) << c.text;
  }
}

TEST_F(Grammar, ColourPairIsTakenByName) {
  // lightmagenta is 13 and lightgrey is 7. The second load gives no pair, so both colours fall
  // back to NoColor.
  ASSERT_TRUE(Load(":MENU TITLE=M FORCOLOR=lightmagenta BKGCOLOR=lightgrey"));
  EXPECT_EQ(MenuModel.ForColor, 13);
  EXPECT_EQ(MenuModel.BkgColor, 7);
  EXPECT_TRUE(MenuModel.ColorsGiven);
  ASSERT_TRUE(Load(":MENU TITLE=M"));
  EXPECT_EQ(MenuModel.ForColor, NoColor);
  EXPECT_EQ(MenuModel.BkgColor, NoColor);
  EXPECT_FALSE(MenuModel.ColorsGiven);
}

TEST_F(Grammar, LaterMenuSectionReplacesTheEarlierWhole) {
  // The second section starts from defaults instead of merging, so the first section's AUTOEND,
  // WINPOS and colours are all gone.
  ASSERT_TRUE(
      Load(":MENU TITLE=First AUTOEND=Y WINPOS=DVP FORCOLOR=RED BKGCOLOR=BLACK\r\n"
           ":MENU TITLE=Second\r\n"));
  EXPECT_EQ(Text(MenuModel.Title), "Second");
  EXPECT_FALSE(MenuModel.AutoEnd);
  EXPECT_FALSE(MenuModel.WinPosDvp);
  EXPECT_EQ(MenuModel.ForColor, NoColor);
  EXPECT_FALSE(MenuModel.ColorsGiven);
}

TEST_F(Grammar, TagGivenTwiceKeepsItsLaterValue) {
  // A repeated tag is not a fault. ID=CD and DVP=Y win because they come later.
  ASSERT_TRUE(Load(":MENU TITLE=One TITLE=Two\r\n:ITEM ID=AB ID=CD DESC=E DVP=X DVP=Y"));
  EXPECT_EQ(Text(MenuModel.Title), "Two");
  EXPECT_EQ(Id(MenuModel.Items[1]), "CD");
  EXPECT_EQ(Text(MenuModel.Items[1].Dvp), "Y");
}

TEST_F(Grammar, QuotedTextsLoseTheirApostrophesPathsAndDvpsKeepThem) {
  // DESC, PARM and PARMPROMPT are stripped of their apostrophes. PATH and DVP keep them as part of
  // the value.
  ASSERT_TRUE(
      Load(":ITEM ID=AB DESC='Word processor' PARM='/N /Q' PARMPROMPT='File to edit:'\r\n"
           "PATH='C:\\APPS' DVP='WP.DVP'"));
  const MenuItem& item = MenuModel.Items[1];
  EXPECT_EQ(Text(item.Desc), "Word processor");
  EXPECT_EQ(Text(item.Parm), "/N /Q");
  EXPECT_EQ(Text(item.ParmPrompt), "File to edit:");
  EXPECT_EQ(Text(item.Path), "'C:\\APPS'");
  EXPECT_EQ(Text(item.Dvp), "'WP.DVP'");
}

TEST_F(Grammar, ValuesAtTheirLimitsLoad) {
  // The title is 30 characters with its apostrophes, so 28 is the most it can hold. A title of 29
  // fails in the fault table.
  std::string title = "'" + std::string(28, 't') + "'";
  std::string desc(30, 'd'), parm(63, 'p'), prompt(63, 'q'), path(63, 'c');
  std::string dvp(76, 'v');  // the longest a token of 80 leaves
  // DESC is at its 30-character limit, and PARM, PARMPROMPT and PATH are at their 63-character
  // limit.
  ASSERT_TRUE(Load(":MENU TITLE=" + title + "\r\n:ITEM ID=AB DESC=" + desc + "\r\nPARM=" + parm +
                   "\r\nPARMPROMPT=" + prompt + "\r\nPATH=" + path + "\r\nDVP=" + dvp));
  EXPECT_EQ(Text(MenuModel.Title), std::string(28, 't'));
  const MenuItem& item = MenuModel.Items[1];
  EXPECT_EQ(Text(item.Desc), desc);
  EXPECT_EQ(Text(item.Parm), parm);
  EXPECT_EQ(Text(item.ParmPrompt), prompt);
  EXPECT_EQ(Text(item.Path), path);
  EXPECT_EQ(Text(item.Dvp), dvp);
  // The description's 30 characters beat the title's 28. The title is measured without its
  // apostrophes.
  EXPECT_EQ(MenuModel.WidestText, 30);
}

TEST_F(Grammar, LongerDvpIsCutWithTheTokenWithoutAFault) {
  // The token is 4 + 90 = 94 characters and is cut to 80, which leaves 76 after "DVP=". A longer
  // DVP gives no fault, unlike DESC or PATH.
  ASSERT_TRUE(Load(":ITEM ID=AB DESC=D DVP=" + std::string(90, 'v')));
  EXPECT_EQ(Text(MenuModel.Items[1].Dvp), std::string(76, 'v'));
}

TEST_F(Grammar, TwentyItemsLoad) {
  std::string content;
  // n + 10 keeps every ID at two digits, 11 to 30.
  for (int n = 1; n <= 20; ++n) content += Item(std::to_string(n + 10));
  ASSERT_TRUE(Load(content));
  ASSERT_EQ(MenuModel.ItemCount, 20);
  EXPECT_EQ(Id(MenuModel.Items[20]), "30");
  EXPECT_EQ(Text(MenuModel.Items[20].Dvp), "30.DVP");
}

struct WidthCase {
  const char* title;
  const char* first;
  const char* second;
  int widest;
};

TEST_F(Grammar, WidestTextIsTheLongestDescriptionOrTitle) {
  // In the second case the title is 27 characters with its apostrophes and 25 without, and 25
  // beats the 11 of "Spreadsheet".
  const WidthCase cases[] = {
      {"Menu", "Editor", "Spreadsheet", 11},
      {"'A title of 25 characters.'", "Editor", "Spreadsheet", 25},
  };
  for (const WidthCase& c : cases) {
    ASSERT_TRUE(Load(std::string(":MENU TITLE=") + c.title + "\r\n:ITEM ID=AA DESC=" + c.first +
                     " DVP=A\r\n:ITEM ID=BB DESC=" + c.second + " DVP=B\r\n"));
    EXPECT_EQ(MenuModel.WidestText, c.widest) << c.title;
  }
}

TEST_F(Grammar, UnixFileLoadsAsItsDosTwin) {
  // Only LF ends each line, and every tag stands on a line of its own.
  const std::string unixFile = ":MENU\nTITLE=Tools\n:ITEM\nID=AB\nDESC=Editor\nDVP=ED.DVP\n";
  ASSERT_TRUE(Load(unixFile));
  EXPECT_EQ(Text(MenuModel.Title), "Tools");
  ASSERT_EQ(MenuModel.ItemCount, 1);
  EXPECT_EQ(Text(MenuModel.Items[1].Desc), "Editor");
  EXPECT_EQ(Text(MenuModel.Items[1].Dvp), "ED.DVP");
  // Lines are counted as in the DOS file: the item without DESC ends on line 8.
  EXPECT_FALSE(Load(unixFile + ":ITEM\nID=CD\n"));
  ASSERT_EQ(dos.ErrorBoxes().size(), 1u);
  // Line numbers below 10 are padded to two places with a space.
  EXPECT_EQ(dos.ErrorBoxes()[0].text, " Missing tag at line  8 of \r\n MENU.MDF");
}

// One fault of a file and the box it gives.
struct FaultCase {
  // Each case is a file content, the exact box text, and the box size in rows and columns.
  const char* name;
  std::string content;
  std::string text;
  int rows;
  int columns;
};

// The shared tail of every message that gives a line number: the file name goes on a second line
// after CRLF.
const std::string Of = " of \r\n MENU.MDF";

TEST_F(Grammar, EveryFaultShowsItsFatalBoxAndEndsWithCodeZero) {
  const FaultCase cases[] = {
      {"tag before any header", "TITLE=Main", " Unknown tag type TITLE at line  1" + Of, 2, 40},
      {"unknown header after a section", ":MENU TITLE=M\r\n:ITEMS ID=AB",
       " Unknown tag type :ITEMS at line  2" + Of, 2, 40},
      {"unknown tag cut to 10", Lines(6) + ":ITEM ID=AB\r\nDESCRIPTION=Editor",
       " Unknown tag type DESCRIPTIO at line  8" + Of, 2, 40},
      {"item tag in the menu section", ":MENU TITLE=M DVP=X",
       " Unknown tag type DVP at line  1" + Of, 2, 40},
      {"menu tag in an item section", ":ITEM ID=AB TITLE=X",
       " Unknown tag type TITLE at line  1" + Of, 2, 40},
      {"lone equals sign", ":MENU\r\nTITLE=Main\r\nAUTOEND = Y\r\n" + Item("AB"),
       " Unknown tag type = at line  3" + Of, 2, 40},
      {"title of 29 characters between apostrophes",
       ":MENU\r\nTITLE='" + std::string(29, 't') + "'", " Error in TITLE value at line  2" + Of, 2,
       40},
      {"ID of one character", ":ITEM ID=A", " Error in ID value at line  1" + Of, 2, 40},
      {"ID of three characters", ":ITEM ID=ABC", " Error in ID value at line  1" + Of, 2, 40},
      {"DESC of 31", ":ITEM DESC=" + std::string(31, 'd'), " Error in DESC value at line  1" + Of,
       2, 40},
      {"quoted DESC counts its apostrophes", ":ITEM DESC='" + std::string(29, 'd') + "'",
       " Error in DESC value at line  1" + Of, 2, 40},
      {"PARM of 64", ":ITEM PARM=" + std::string(64, 'p'), " Error in PARM value at line  1" + Of,
       2, 40},
      {"PARMPROMPT of 64", ":ITEM PARMPROMPT=" + std::string(64, 'p'),
       " Error in PARMPROMPT value at line  1" + Of, 2, 40},
      {"PATH of 64", ":ITEM PATH=" + std::string(64, 'p'), " Error in PATH value at line  1" + Of,
       2, 40},
      {"menu without title, at the last line", ":MENU\r\nFORCOLOR=WHITE\r\n\r\n",
       " Missing tag at line  3" + Of, 2, 40},
      {"empty title", ":MENU TITLE=''\r\n:ITEM", " Missing tag at line  2" + Of, 2, 40},
      {"item without DVP, at the next header",
       Item("AA") + ":ITEM ID=AB DESC=D\r\n" + Lines(27) + Item("AC"),
       " Missing tag at line 30" + Of, 2, 40},
      {"last item without DESC, at the last line", ":ITEM ID=AB DVP=X" + Lines(42),
       " Missing tag at line 42" + Of, 2, 40},
      {"item without ID", ":ITEM DESC=D DVP=X", " Missing tag at line  1" + Of, 2, 40},
      {"line number 123 in full", Lines(122) + "NAME=X", " Unknown tag type NAME at line 123" + Of,
       2, 40},
      {"background above 7", ":MENU TITLE=M\r\nFORCOLOR=BLUE\r\nBKGCOLOR=YELLOW",
       " Invalid forcolor or bkgcolor specification at line  3" + Of, 2, 60},
      {"no such colour", ":MENU TITLE=M\r\n\r\n\r\nFORCOLOR=GRAY BKGCOLOR=BLACK",
       " Invalid forcolor or bkgcolor specification at line  4" + Of, 2, 60},
      {"quoted colour name", ":MENU TITLE=M FORCOLOR='WHITE'",
       " Invalid forcolor or bkgcolor specification at line  1" + Of, 2, 60},
      {"foreground without background", ":MENU TITLE=M FORCOLOR=WHITE\r\n" + Item("AB"),
       " Missing forcolor or bkgcolor specification in\r\n MENU.MDF", 2, 50},
      {"background without foreground", ":MENU TITLE=M BKGCOLOR=BLUE",
       " Missing forcolor or bkgcolor specification in\r\n MENU.MDF", 2, 50},
      {"title is missed before the colour pair", ":MENU FORCOLOR=WHITE",
       " Missing tag at line  1" + Of, 2, 40},
      {"colour only in the earlier of two menu sections",
       ":MENU TITLE=A FORCOLOR=RED BKGCOLOR=BLUE\r\n:MENU TITLE=B FORCOLOR=RED",
       " Missing forcolor or bkgcolor specification in\r\n MENU.MDF", 2, 50},
  };
  for (const FaultCase& c : cases) {
    // Clears the recorded calls so that each case counts only its own box.
    dos.calls.clear();
    EXPECT_FALSE(Load(c.content)) << c.name;
    // Every fault, whatever its kind, ends the run with code 0.
    EXPECT_EQ(exitCode, 0) << c.name;
    ASSERT_EQ(dos.ErrorBoxes().size(), 1u) << c.name;
    const ErrorBox box = dos.ErrorBoxes()[0];
    EXPECT_EQ(box.text, c.text) << c.name;
    EXPECT_EQ(box.rows, c.rows) << c.name;
    EXPECT_EQ(box.columns, c.columns) << c.name;
    // The box is tied to the handle's high half, 0x2345.
    EXPECT_EQ(box.windowSegment, OwnWindow >> 16) << c.name;
  }
}

TEST_F(Grammar, TwentyFirstItemHeaderIsTheItemLimit) {
  std::string content;
  // 21 sections. The fault comes from the 21st header, and no later tag is checked.
  for (int n = 1; n <= 21; ++n) content += Item(std::to_string(n + 10));
  EXPECT_FALSE(Load(content));
  EXPECT_EQ(exitCode, 0);
  ASSERT_EQ(dos.ErrorBoxes().size(), 1u);
  EXPECT_EQ(dos.ErrorBoxes()[0].text, " :ITEM limit exceeded in description file \r\n MENU.MDF");
  EXPECT_EQ(dos.ErrorBoxes()[0].rows, 2);
  // This box is 45 wide and gives no line number.
  EXPECT_EQ(dos.ErrorBoxes()[0].columns, 45);
}

TEST_F(Grammar, MissingArgumentShowsTheUsageBeforeAnyFileAccess) {
  // With no argument the usage box appears and nothing is opened.
  SetCommandLineArgument(nullptr);
  EXPECT_FALSE(Load(Item("AB")));
  EXPECT_EQ(exitCode, 0);
  ASSERT_EQ(dos.ErrorBoxes().size(), 1u);
  EXPECT_EQ(dos.ErrorBoxes()[0].text,
            " Application menu description file name\r\n"
            " is missing and must be provided.\r\n"
            " Example: SKIPJACK c:\\dv\\roster.mdf");
  EXPECT_EQ(dos.ErrorBoxes()[0].rows, 3);
  // Three rows, one for each line of the usage text.
  EXPECT_EQ(dos.ErrorBoxes()[0].columns, 40);
  EXPECT_TRUE(dos.Opens().empty());
}

TEST_F(Grammar, FileThatCannotBeOpenedIsUnreadable) {
  // This name is not among the fake files, so the open fails. The box has one row, 39 wide, and
  // does not name the file.
  SetCommandLineArgument("C:\\DV\\NOSUCH.MDF");
  EXPECT_FALSE(Load(Item("AB")));
  EXPECT_EQ(exitCode, 0);
  ASSERT_EQ(dos.ErrorBoxes().size(), 1u);
  EXPECT_EQ(dos.ErrorBoxes()[0].text, " Unable to read menu description file.");
  EXPECT_EQ(dos.ErrorBoxes()[0].rows, 1);
  EXPECT_EQ(dos.ErrorBoxes()[0].columns, 39);
}

TEST_F(Grammar, MessagesNameTheFileAsGivenCutTo63) {
  // The name is 9 + 60 = 69 characters. Only its first 63 are used, both to open the file and in
  // the message.
  std::string name = "c:\\menus\\" + std::string(60, 'm');
  SetCommandLineArgument(name.c_str());
  dos.files[name.substr(0, 63)].data = "NAME=X";
  // LoadMenuDescription is called directly because Load would write MENU.MDF instead of the cut
  // name.
  exitCode = ExitCodeOf([] { LoadMenuDescription(OwnWindow); });
  ASSERT_EQ(dos.ErrorBoxes().size(), 1u);
  EXPECT_EQ(dos.ErrorBoxes()[0].text,
            " Unknown tag type NAME at line  1 of \r\n " + name.substr(0, 63));
}

// ColorIndex matches only exact upper-case names. Lower case, an unknown name, an empty name, a
// longer name and a prefix all give 255.
TEST(ColorIndex, FindsExactUpperCaseNamesOnly) {
  const struct {
    const char* name;
    int index;
  } cases[] = {{"BLACK", 0},   {"LIGHTGREY", 7}, {"DARKGREY", 8}, {"LIGHTMAGENTA", 13},
               {"WHITE", 15},  {"white", 255},   {"GRAY", 255},   {"", 255},
               {"BLUEX", 255}, {"BLU", 255}};
  for (const auto& c : cases)
    EXPECT_EQ(ColorIndex(TextView{c.name, uint16_t(std::strlen(c.name))}), c.index) << c.name;
  const char* names[] = {"BLACK",    "BLUE",         "GREEN",      "CYAN",
                         "RED",      "MAGENTA",      "BROWN",      "LIGHTGREY",
                         "DARKGREY", "LIGHTBLUE",    "LIGHTGREEN", "LIGHTCYAN",
                         "LIGHTRED", "LIGHTMAGENTA", "YELLOW",     "WHITE"};
  // The table has 16 names, and a name's position is its index, so LIGHTGREY is 7 and DARKGREY is
  // 8.
  for (int i = 0; i < 16; ++i) EXPECT_EQ(Text(ColorNames[i]), names[i]);
}

}  // namespace
