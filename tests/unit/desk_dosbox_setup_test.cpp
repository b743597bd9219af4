// The decisions of a DOS program's start in DOSBox: DOS names, command tails, drives and the
// generated configuration.
#include <gtest/gtest.h>

#include <memory>

#include "desk/launch/dosbox_setup.h"
#include "desk_temp_folder.h"

namespace desk {
namespace {

// The cases mark out what IsDosName takes: a base of one to eight characters, optionally a dot and
// one to three more, in either letter case; bytes 80h to FFh and the punctuation in the two symbol
// rows count as name characters; "." and ".." pass as they are. An empty name, an empty or
// four-character extension, a leading dot, a second dot, a blank, tab, +, = or brackets, and
// "dosbox-launch" at thirteen characters all fail.
TEST(IsDosName, EightAndThreeCharactersThatDosAllows) {
  struct Case {
    std::string name;
    bool dos;
  };
  const Case cases[] = {
      {"WORK", true},
      {"work", true},  // letter case is ignored, as DOSBox finds names
      {"TAILPROB.COM", true},
      {"A.B", true},
      {"12345678.123", true},
      {"!#$%&'()", true},
      {"-@^_`{}~", true},
      {"\x80\xFF", true},
      {".", true},
      {"..", true},
      {"", false},
      {"123456789", false},
      {"A.1234", false},
      {"A.", false},
      {".EXE", false},
      {"A.B.C", false},
      {"MY FILES", false},
      {"dosbox-launch", false},
      {"A+B", false},
      {"A=B", false},
      {"A[1]", false},
      {"A\tB", false},
  };
  // Each failure prints the case's name, so the failing row can be told apart in the loop.
  for (const Case& c : cases) EXPECT_EQ(IsDosName(c.name), c.dos) << c.name;
}

// AllDosNames splits the path at backslashes and checks each part with IsDosName, skipping a drive
// prefix such as "C:". A lone root backslash passes, ".." passes as a name, and the empty part
// between two adjacent backslashes is reported as the empty string.
TEST(AllDosNames, NamesTheFirstPartDosCannotUse) {
  struct Case {
    const char* path;
    const char* bad;  // nullptr: every part is a DOS name
  };
  const Case cases[] = {
      {"\\", nullptr},
      {"\\WORK\\SUB", nullptr},
      {"C:\\WORK\\..\\ED.EXE", nullptr},
      {"C:\\home\\user\\dosbox-launch\\Long Name", "dosbox-launch"},
      {"\\WORK\\\\SUB", ""},
      {"D:\\A\\TOOLONGNAME.EXE", "TOOLONGNAME.EXE"},
  };
  for (const Case& c : cases) {
    // The "unchanged" marker shows that bad is written only when some part fails; a path that
    // passes leaves the caller's string alone.
    std::string bad = "unchanged";
    EXPECT_EQ(AllDosNames(c.path, bad), c.bad == nullptr) << c.path;
    EXPECT_EQ(bad, c.bad ? c.bad : "unchanged") << c.path;
  }
}

// The fields of an image that a DOS start reads.
ProgramInfo InfoOf(std::uint8_t drive, const char* directory, const char* program,
                   const char* parameters = "") {
  // Only these four fields are set; the rest of ProgramInfo keeps its default values.
  ProgramInfo info;
  info.drive = drive;
  info.directory = directory;
  info.program = program;
  info.parameters = parameters;
  return info;
}

// Drive C on a scratch folder whose WORK folder is the host's working directory, so C's current
// directory is \WORK; every other drive's is its root.
class DosPlaceTest : public ::testing::Test {
 protected:
  // The comma expression creates c/WORK before its path is handed to scope_, which moves the
  // working directory into it. drives_ is built in the body, after that move, so the DriveMap
  // reads \WORK as C's current directory.
  DosPlaceTest() : scope_((folder_.makeFolder("c/WORK"), folder_.at("c/WORK"))) {
    drives_ = std::make_unique<DriveMap>(std::map<char, std::string>{{'C', folder_.at("c")}});
  }

  // Declaration order fixes the construction order: the folder exists before scope_ enters it.
  // Destruction runs in reverse, so the working directory is restored before the folder is
  // removed.
  TempFolder folder_;
  WorkingDirectoryScope scope_;
  std::unique_ptr<DriveMap> drives_;
};

// DosPlaceOf turns a drive byte, a directory and a program text into a drive letter and whole DOS
// paths. A drive byte of ' ' or 01h means the current drive C, and a lower-case letter is raised.
// Trace for {' ', "", "ED.EXE"}: drive C, C's current directory \WORK, and the bare name joined
// under it as C:\WORK\ED.EXE.
TEST_F(DosPlaceTest, DriveDirectoryAndProgramBecomeWholeDosNames) {
  struct Case {
    std::uint8_t drive;
    const char* directory;
    const char* program;
    char placeDrive;
    const char* placeDirectory;
    const char* placeProgram;
  };
  // In the "c:ed.com" case the name's drive is the image's own drive C, so it takes the image's
  // directory \X; "e:ed.com" names another drive and lands in E's root.
  const Case cases[] = {
      {'D', "\\APPS", "D:\\APPS\\ED.EXE", 'D', "\\APPS", "D:\\APPS\\ED.EXE"},
      // No drive, no directory: the current ones; a bare name lies in the directory.
      {' ', "", "ED.EXE", 'C', "\\WORK", "C:\\WORK\\ED.EXE"},
      {0x01, "\\X", "RUN.BAT", 'C', "\\X", "C:\\X\\RUN.BAT"},
      // A relative directory lies below the drive's current one.
      {'c', "SUB", "ED.EXE", 'C', "\\WORK\\SUB", "C:\\WORK\\SUB\\ED.EXE"},
      {'C', "\\", "\\BIN\\ED.EXE", 'C', "\\", "C:\\BIN\\ED.EXE"},
      // Slashes become backslashes; a trailing backslash goes.
      {'D', "/APPS/", "BIN/ED.EXE", 'D', "\\APPS", "D:\\APPS\\BIN\\ED.EXE"},
      // Every drive but C starts at its root.
      {'D', "", "ED.EXE", 'D', "\\", "D:\\ED.EXE"},
      // A name with a drive of its own: in that drive's root, unless it is the image's drive.
      {'C', "\\X", "e:ed.com", 'C', "\\X", "E:\\ed.com"},
      {'C', "\\X", "c:ed.com", 'C', "\\X", "C:\\X\\ed.com"},
      {'C', "\\X", "E:\\DOS\\ED.COM", 'C', "\\X", "E:\\DOS\\ED.COM"},
  };
  for (const Case& c : cases) {
    ProgramInfo info = InfoOf(c.drive, c.directory, c.program);
    DosPlace place = DosPlaceOf(info, *drives_);
    EXPECT_EQ(place.drive, c.placeDrive) << c.program;
    EXPECT_EQ(place.directory, c.placeDirectory) << c.program;
    EXPECT_EQ(place.program, c.placeProgram) << c.program;
  }
}

// DosExecOf builds the command tail as one blank followed by the parameters exactly as given,
// including blanks, shell characters, CR and LF; empty parameters give an empty tail, not a lone
// blank. A .BAT program is run instead as Z:\COMMAND.COM with " /C ", the batch path and, when
// there are parameters, a blank and the parameters. The 125-byte case gives a 126-byte tail, which
// still passes.
TEST(DosExecOf, TheTailIsABlankAndTheParametersByteForByte) {
  struct Case {
    const char* program;
    std::string parameters;
    const char* execProgram;
    std::string tail;
  };
  const Case cases[] = {
      {"C:\\X\\ED.EXE", "", "C:\\X\\ED.EXE", ""},
      {"C:\\X\\ED.COM", "a  b", "C:\\X\\ED.COM", " a  b"},
      {"C:\\X\\ED.COM", " lead", "C:\\X\\ED.COM", "  lead"},
      {"C:\\X\\ED.COM", "> X | Y %PATH%\r\n", "C:\\X\\ED.COM", " > X | Y %PATH%\r\n"},
      {"C:\\X\\ED.EXE", std::string(125, 'p'), "C:\\X\\ED.EXE", " " + std::string(125, 'p')},
      // A batch file runs in COMMAND.COM, which takes its name and parameters from the tail.
      {"C:\\X\\RUN.BAT", "", "Z:\\COMMAND.COM", " /C C:\\X\\RUN.BAT"},
      {"C:\\X\\run.bat", "one two", "Z:\\COMMAND.COM", " /C C:\\X\\run.bat one two"},
  };
  for (const Case& c : cases) {
    // Only the program varies; drive and directory stay at C and \X for every case.
    DosPlace place{'C', "\\X", c.program};
    DosExec exec;
    std::string reason;
    ASSERT_TRUE(DosExecOf(place, c.parameters, exec, reason)) << c.parameters;
    EXPECT_EQ(exec.program, c.execProgram);
    EXPECT_EQ(exec.tail, c.tail);
  }
}

// The first rows show that, for a batch file only, <, >, |, % and control characters such as CR,
// LF and tab are refused. A non-batch program takes the same characters, as the earlier test
// shows. Both kinds are refused once the tail would pass 126 bytes.
TEST(DosExecOf, WhatDosOrTheBatchShellWouldChangeIsRefused) {
  const std::string batchReason =
      "the parameters of a batch file hold <, >, |, % or a control character";
  const std::string lengthReason = "the command tail is longer than 126 bytes";
  struct Case {
    const char* program;
    std::string parameters;
    std::string reason;
  };
  // Length traces: ED.EXE with 126 bytes of parameters gives 1 + 126 = 127 bytes; RUN.BAT with 110
  // gives 16 + 1 + 110 = 127. Both are over 126.
  const Case cases[] = {
      {"C:\\X\\RUN.BAT", "a > b", batchReason},
      {"C:\\X\\RUN.BAT", "<in", batchReason},
      {"C:\\X\\RUN.BAT", "a|more", batchReason},
      {"C:\\X\\RUN.BAT", "%PATH%", batchReason},
      {"C:\\X\\RUN.BAT", "a\rb", batchReason},
      {"C:\\X\\RUN.BAT", "a\nb", batchReason},
      {"C:\\X\\RUN.BAT", "a\tb", batchReason},
      {"C:\\X\\ED.EXE", std::string(126, 'p'), lengthReason},
      {"C:\\X\\RUN.BAT", std::string(110, 'p'), lengthReason},
  };
  for (const Case& c : cases) {
    DosPlace place{'C', "\\X", c.program};
    DosExec exec;
    std::string reason;
    EXPECT_FALSE(DosExecOf(place, c.parameters, exec, reason)) << c.parameters;
    // The reason must match word for word, so a change to either message text breaks these rows.
    EXPECT_EQ(reason, c.reason) << c.parameters;
  }
  // The longest that fits: " /C C:\X\RUN.BAT", 16 bytes, a blank and 109 more.
  DosExec exec;
  std::string reason;
  EXPECT_TRUE(DosExecOf({'C', "\\X", "C:\\X\\RUN.BAT"}, std::string(109, 'p'), exec, reason));
  EXPECT_EQ(exec.tail.size(), 126u);
}

// DosBoxDrives merges the letters of the named folders with the needed letters, sorts them, keeps
// each only once and drops Z even when it is named. Trace: named D, C, Z with needed E, C gives C,
// D, E; a needed C listed twice still gives a single C.
TEST(DosBoxDrives, TheNamedDrivesAndTheNeededOnesButZ) {
  std::map<char, std::string> named = {{'D', "/srv"}, {'C', "/home"}, {'Z', "/z"}};
  EXPECT_EQ(DosBoxDrives(named, {'E', 'C'}), (std::vector<char>{'C', 'D', 'E'}));
  EXPECT_EQ(DosBoxDrives({}, {'C', 'C'}), (std::vector<char>{'C'}));
}

// LoaderDrive searches down from Y for the first letter not in the list and answers 0 when A to Y
// are all taken; Z is never offered. Trace: with C and Y used, X is chosen. With B to Y used, only
// A is left.
TEST(LoaderDrive, TheLastLetterLeftFree) {
  std::vector<char> all;
  for (char letter = 'A'; letter <= 'Y'; ++letter) all.push_back(letter);
  EXPECT_EQ(LoaderDrive({}), 'Y');
  EXPECT_EQ(LoaderDrive({'C', 'Y'}), 'X');
  EXPECT_EQ(LoaderDrive(std::vector<char>(all.begin() + 1, all.end())), 'A');
  EXPECT_EQ(LoaderDrive(all), 0);
}

// IsPlainPath accepts a non-empty path made only of letters, digits, slash, dot, underscore and
// dash; a blank, % or a double quote fails it. The mount lines below carry the folder unquoted.
TEST(IsPlainPath, LettersDigitsAndSlashDotUnderscoreDash) {
  EXPECT_TRUE(IsPlainPath("/tmp/skipjack-dosbox-aB3_x.y"));
  EXPECT_FALSE(IsPlainPath(""));
  EXPECT_FALSE(IsPlainPath("/tmp/my files"));
  EXPECT_FALSE(IsPlainPath("/tmp/a%b"));
  EXPECT_FALSE(IsPlainPath("/tmp/a\"b"));
}

// The configuration holds a comment line, an [autoexec] section with echo off, and one mount per
// drive at folder/<lower-case letter>. It mounts the loader drive at folder/loader, then runs
// LOADER.COM with REQUEST.DAT from that drive. A final "exit" is added only when the last argument
// is true.
TEST(DosBoxConfig, OnlyFixedCommandsMountRunAndExit) {
  EXPECT_EQ(DosBoxConfig("/tmp/skipjack-dosbox-Ab12Cd", {'C', 'D'}, 'Y', true),
            "# Made by the desk to start one DOS program; removed when DOSBox ends.\n"
            "[autoexec]\n"
            "@echo off\n"
            "mount C /tmp/skipjack-dosbox-Ab12Cd/c\n"
            "mount D /tmp/skipjack-dosbox-Ab12Cd/d\n"
            "mount Y /tmp/skipjack-dosbox-Ab12Cd/loader\n"
            "Y:\\LOADER.COM Y:\\REQUEST.DAT\n"
            "exit\n");
  // Without close on exit DOSBox stays, at the program's drive and directory.
  EXPECT_EQ(DosBoxConfig("/t", {'A'}, 'X', false),
            "# Made by the desk to start one DOS program; removed when DOSBox ends.\n"
            "[autoexec]\n"
            "@echo off\n"
            "mount A /t/a\n"
            "mount X /t/loader\n"
            "X:\\LOADER.COM X:\\REQUEST.DAT\n");
}

// PlanDosBoxStart joins the pieces. The drives are the named C and F plus the D that the program's
// own path needs, giving C, D, F. Y is free for the loader. The drive byte ' ' gives current drive
// C and its directory \WORK, and the tail is a blank plus the parameters, shell characters kept
// because the program is not a batch file. Directory and program are compared as C strings, while
// the tail is compared using its own length.
TEST_F(DosPlaceTest, APlanCarriesTheRequestAndTheDrives) {
  ProgramInfo info;
  info.drive = ' ';
  info.program = "D:\\BIN\\TAILPROB.COM";
  info.parameters = "> X | Y %PATH%";
  DosBoxPlan plan;
  std::string reason;
  ASSERT_TRUE(PlanDosBoxStart(info, {{'C', "/c"}, {'F', "/f"}}, *drives_, plan, reason));
  EXPECT_EQ(plan.drives, (std::vector<char>{'C', 'D', 'F'}));
  EXPECT_EQ(plan.loaderDrive, 'Y');
  EXPECT_EQ(plan.request.drive, 'C');
  EXPECT_STREQ(plan.request.directory, "\\WORK");
  EXPECT_STREQ(plan.request.program, "D:\\BIN\\TAILPROB.COM");
  EXPECT_EQ(std::string(plan.request.tail, plan.request.tail + plan.request.tailLength),
            " > X | Y %PATH%");
}

// These rows show when a command line goes through COMMAND.COM. When a program text such as
// "prompt $p$g", "dir" or "sample.exe sampdoc.doc" runs in COMMAND.COM, the tail is " /C ", then
// that text, then a blank and the parameters when there are any. "slbbs.com" alone with no
// parameters starts directly with an empty tail. With drive byte 00h the drive comes from the
// directory's own "c:" or "d:", and the directory keeps its letter case. plan.drives always
// includes the named C, plus any drive the start needs.
TEST_F(DosPlaceTest, ACommandLineRunsInCommandComByteForByte) {
  struct Case {
    const char* why;
    std::uint8_t drive;
    const char* directory;
    const char* program;
    const char* parameters;
    char requestDrive;
    const char* requestDirectory;
    const char* requestProgram;
    const char* tail;
    std::vector<char> drives;
  };
  const Case cases[] = {
      {"an internal command",
       ' ',
       "",
       "prompt $p$g",
       "",
       'C',
       "\\WORK",
       "Z:\\COMMAND.COM",
       " /C prompt $p$g",
       {'C'}},
      {"a DOS program with its own arguments, then the file's parameters",
       'D',
       "\\APPS",
       "sample.exe sampdoc.doc",
       "-x",
       'D',
       "\\APPS",
       "Z:\\COMMAND.COM",
       " /C sample.exe sampdoc.doc -x",
       {'C', 'D'}},
      {"shell characters are COMMAND.COM's, carried as they are",
       'C',
       "\\",
       "dir",
       "> X | Y %PATH% & del *.*",
       'C',
       "\\",
       "Z:\\COMMAND.COM",
       " /C dir > X | Y %PATH% & del *.*",
       {'C'}},
      {"a DOS program alone starts by itself",
       0x00,
       "c:\\slbbs",
       "slbbs.com",
       "",
       'C',
       "\\slbbs",
       "C:\\slbbs\\slbbs.com",
       "",
       {'C'}},
      {"a directory's own drive with drive byte 00h",
       0x00,
       "d:\\slbbs",
       "slbbs.com go",
       "",
       'D',
       "\\slbbs",
       "Z:\\COMMAND.COM",
       " /C slbbs.com go",
       {'C', 'D'}},
  };
  for (const Case& c : cases) {
    ProgramInfo info = InfoOf(c.drive, c.directory, c.program, c.parameters);
    DosBoxPlan plan;
    std::string reason;
    // Every row names only drive C, so any further letter in plan.drives comes from the start
    // itself.
    ASSERT_TRUE(PlanDosBoxStart(info, {{'C', "/c"}}, *drives_, plan, reason)) << c.why;
    EXPECT_EQ(plan.request.drive, c.requestDrive) << c.why;
    EXPECT_STREQ(plan.request.directory, c.requestDirectory) << c.why;
    EXPECT_STREQ(plan.request.program, c.requestProgram) << c.why;
    EXPECT_EQ(std::string(plan.request.tail, plan.request.tail + plan.request.tailLength), c.tail)
        << c.why;
    EXPECT_EQ(plan.drives, c.drives) << c.why;
  }
}

// These rows give each refusal with its text. Drive Z is refused whether it is the image's drive
// or the program path's own. A part that is not a DOS name is quoted within its whole path, and
// the reason prints each backslash doubled. A CR in a command line's parameters is refused. A % is
// refused in batch parameters. With every letter from A to Y named, no drive is left for the
// loader, even for a command line that would otherwise be accepted.
TEST_F(DosPlaceTest, AStartDosBoxCannotMakeIsRefusedWithItsReason) {
  std::map<char, std::string> everyDrive;
  // Naming A to Y leaves LoaderDrive only Z, which it never gives, so the loader cannot be placed.
  for (char letter = 'A'; letter <= 'Y'; ++letter) everyDrive[letter] = "/";
  struct Case {
    std::uint8_t drive;
    const char* directory;
    const char* program;
    const char* parameters;
    std::map<char, std::string> named;
    const char* reason;
  };
  const Case cases[] = {
      {'Z', "\\", "X.COM", "", {}, "drive Z is DOSBox's own"},
      {'C', "\\", "Z:\\X.COM", "", {}, "drive Z is DOSBox's own"},
      {'C',
       "\\home\\dosbox-launch",
       "X.COM",
       "",
       {},
       "\"dosbox-launch\" in \"\\\\home\\\\dosbox-launch\" is not a DOS name"},
      {'C',
       "\\",
       "C:\\PROGRAMS.LONG\\A.EXE",
       "",
       {},
       "\"PROGRAMS.LONG\" in \"C:\\\\PROGRAMS.LONG\\\\A.EXE\" is not a DOS name"},
      {'C', "\\", "prompt $p$g", "\r", {}, "the command line holds a control character"},
      {'C', "\\", "ED.COM x", "", everyDrive, "no drive letter is left for the loader"},
      {'C',
       "\\",
       "RUN.BAT",
       "100%",
       {},
       "the parameters of a batch file hold <, >, |, % or a control character"},
      {'C', "\\", "X.COM", "", everyDrive, "no drive letter is left for the loader"},
  };
  for (const Case& c : cases) {
    ProgramInfo info = InfoOf(c.drive, c.directory, c.program, c.parameters);
    DosBoxPlan plan;
    std::string reason;
    EXPECT_FALSE(PlanDosBoxStart(info, c.named, *drives_, plan, reason)) << c.program;
    EXPECT_EQ(reason, c.reason) << c.program;
  }
}

}  // namespace
}  // namespace desk
