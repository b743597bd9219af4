// Program information images: their fields, and starting their programs as host processes.
#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <map>
#include <memory>

#include "desk/launch/command_line.h"
#include "desk/launch/dosbox_setup.h"
#include "desk/launch/launcher.h"
#include "desk/launch/program_path.h"
#include "desk/terminal/program_end_pause.h"
#include "desk_temp_folder.h"
#include "dvp_image_builder.h"

namespace desk {
namespace {

using dvp_test::Fields;

// Images of dvp_test::ImageOf have zeros past their fields, as older files have, so their windows
// stay open when the program ends. This one closes on exit (byte 17Ch).
std::vector<std::uint8_t> Closing(std::vector<std::uint8_t> image) {
  image[dvp_layout::kCloseOnExit.offset] = 1;
  return image;
}

TEST(SplitParameters, BlanksSeparateArgumentsAndRunsGiveNoEmptyOnes) {
  using Words = std::vector<std::string>;
  EXPECT_EQ(SplitParameters(""), Words{});
  EXPECT_EQ(SplitParameters("   "), Words{});
  EXPECT_EQ(SplitParameters("README.TXT"), Words{"README.TXT"});
  EXPECT_EQ(SplitParameters("  -l   /tmp "), (Words{"-l", "/tmp"}));
  EXPECT_EQ(SplitParameters("a\tb \"c d\""), (Words{"a\tb", "\"c", "d\""}));
}

// Drive C on a scratch folder with a work folder, drive D on the host's /usr/bin.
class LauncherTest : public ::testing::Test {
 protected:
  LauncherTest() {
    folder_.makeFolder("c/work");
    folder_.writeFile("c/work/data.txt", "");
    drives_ = std::make_unique<DriveMap>(
        std::map<char, std::string>{{'C', folder_.at("c")}, {'D', "/usr/bin"}});
    trace_ = std::make_unique<Trace>(folder_.at("out.trace"));
  }

  // Starts each image with a launcher in mode; the segments returned.
  std::vector<std::uint16_t> Start(LaunchMode mode, const std::vector<Fields>& images) {
    config_.launch = mode;
    Launcher launcher(config_, *drives_, *trace_);
    std::vector<std::uint16_t> segments;
    for (const Fields& fields : images)
      segments.push_back(launcher.start(dvp_test::ImageOf(fields)));
    launcher.waitForAll();
    return segments;
  }

  bool Exists(const std::string& name) { return std::filesystem::exists(folder_.at(name)); }

  TempFolder folder_;
  Config config_;
  std::unique_ptr<DriveMap> drives_;
  std::unique_ptr<Trace> trace_;
};

using Segments = std::vector<std::uint16_t>;

TEST_F(LauncherTest, SpawnRunsTheProgramInItsDirectoryWithItsParameters) {
  EXPECT_EQ(Start(LaunchMode::kSpawn, {{"Touch", "touch", 'C', "\\WORK", "marker  two"}}),
            Segments{0x4001});
  EXPECT_TRUE(Exists("c/work/marker"));
  EXPECT_TRUE(Exists("c/work/two"));
  EXPECT_EQ(folder_.readFile("out.trace"),
            "start len=01A0 drive=C dir=\"\\\\WORK\" parms=\"marker  two\" program=\"touch\" "
            "-> 40010000\n");
}

// No shell stands between the file and the program: what a shell would act on is each word's bytes.
TEST_F(LauncherTest, ShellCharactersReachTheProgramAsBytes) {
  const char* parameters = "$(touch${IFS}ran) ;a >b |c `d` #e \x1b\x82";
  EXPECT_EQ(Start(LaunchMode::kSpawn, {{"", "touch", 'C', "\\WORK", parameters}}),
            Segments{0x4001});
  for (const char* name : {"$(touch${IFS}ran)", ";a", ">b", "|c", "`d`", "#e", "\x1b\x82"})
    EXPECT_TRUE(Exists(std::string("c/work/") + name)) << name;
  EXPECT_FALSE(Exists("c/work/ran"));
}

TEST_F(LauncherTest, StandardInputIsTheNullDevice) {
  // cp -P copies the link that names the process's standard input.
  Start(LaunchMode::kSpawn, {{"", "cp", 'C', "\\work", "-P /proc/self/fd/0 stdin"}});
  EXPECT_EQ(std::filesystem::read_symlink(folder_.at("c/work/stdin")), "/dev/null");
}

TEST_F(LauncherTest, ProgramIsFoundByDosNameInTheDirectoryOrOnThePath) {
  ASSERT_EQ(symlink("/usr/bin/touch", folder_.at("c/work/Mark").c_str()), 0);
  EXPECT_EQ(Start(LaunchMode::kSpawn, {{"", "D:\\TOUCH", 'c', "\\WORK", "a"},
                                       {"", "C:/work/mark", ' ', "work", "b"},
                                       {"", "MARK", 'C', "\\work", "c"},
                                       {"", "touch", 'C', "", "d"},
                                       {"", "touch e", 0x00, "c:\\work", "f"}}),
            (Segments{0x4001, 0x4002, 0x4003, 0x4004, 0x4005}));
  EXPECT_TRUE(Exists("c/work/a"));
  EXPECT_TRUE(Exists("c/work/b"));  // no drive letter: the current drive, C
  EXPECT_TRUE(Exists("c/work/c"));
  // An empty directory is the drive's current one: C's root, as the host's place is outside C.
  EXPECT_TRUE(Exists("c/d"));
  // The program field's words after the program come before the parameters; the directory's own
  // drive counts, drive byte 00h or not.
  EXPECT_TRUE(Exists("c/work/e"));
  EXPECT_TRUE(Exists("c/work/f"));
}

TEST_F(LauncherTest, ProgramThatCannotStartGivesNoHandleAndUsesNoSegment) {
  EXPECT_EQ(Start(LaunchMode::kSpawn, {{"", "no-such-program-here", 'C', "\\WORK", ""},
                                       {"", "touch", 'C', "\\MISSING", "x"},
                                       {"", "C:\\WORK\\DATA.TXT", 'C', "\\WORK", ""},
                                       {"", "C:\\WORK", 'C', "\\", ""},
                                       {"", "", 'C', "\\WORK", ""},
                                       {"", "touch", 'C', "\\WORK", "ok"}}),
            (Segments{0, 0, 0, 0, 0, 0x4001}));
  EXPECT_TRUE(Exists("c/work/ok"));
  EXPECT_FALSE(Exists("c/MISSING"));
  std::string trace = folder_.readFile("out.trace");
  EXPECT_NE(trace.find("program=\"no-such-program-here\" -> 00000000\n"), std::string::npos);
  EXPECT_NE(trace.find("program=\"touch\" -> 40010000\n"), std::string::npos);
}

TEST_F(LauncherTest, NoneModeRecordsWithoutStarting) {
  std::vector<std::uint8_t> shortImage(0x20, 0);
  config_.launch = LaunchMode::kNone;
  Launcher launcher(config_, *drives_, *trace_);
  EXPECT_EQ(launcher.start(dvp_test::ImageOf({"Touch", "touch", 'C', "\\WORK", "marker"})), 0x4001);
  EXPECT_EQ(launcher.start(dvp_test::ImageOf({"", "no-such-program", 0x01, "", ""})), 0x4002);
  EXPECT_EQ(launcher.start(shortImage), 0x4003);
  launcher.waitForAll();
  EXPECT_FALSE(Exists("c/work/marker"));
  EXPECT_EQ(folder_.readFile("out.trace"),
            "start len=01A0 drive=C dir=\"\\\\WORK\" parms=\"marker\" program=\"touch\" -> "
            "40010000\n"
            "start len=01A0 drive=\\x01 dir=\"\" parms=\"\" program=\"no-such-program\" -> "
            "40020000\n"
            "start len=0020 drive=\\x00 dir=\"\" parms=\"\" program=\"\" -> 40030000\n");
}

std::string Quoted(const std::string& text) {
  return QuotedText(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
}

// How the desk runs a start, in one line: `run host dir="D:\DIR" program="NAME" parms="WORDS"`
// for a host program (the program field's first word, its other words before the file's
// parameters), `run dosbox dir="D:\DIR" program="D:\NAME" tail="TAIL"` for what the loader starts
// in DOSBox (a DOS program, or COMMAND.COM with a command line), `run dosbox refused: REASON` for
// a DOS start that cannot be. The start follows the same functions.
std::string RunLine(const dvpfile::ProgramInfo& info, const std::map<char, std::string>& named,
                    const DriveMap& drives) {
  if (StartKindOf(info) == StartKind::kHost) {
    dvpfile::ProgramInfo started = AsStarted(info);
    return "run host dir=" + Quoted(ApplicationDirectory(drives, info)) +
           " program=" + Quoted(started.program) + " parms=" + Quoted(started.parameters);
  }
  DosBoxPlan plan;
  std::string reason;
  if (!PlanDosBoxStart(info, named, drives, plan, reason)) return "run dosbox refused: " + reason;
  return "run dosbox dir=" + Quoted(std::string(1, plan.place.drive) + ":" + plan.place.directory) +
         " program=" + Quoted(plan.exec.program) + " tail=" + Quoted(plan.exec.tail);
}

TEST_F(LauncherTest, EachFormOfTheProgramFieldRunsAsDesqviewWouldStartIt) {
  struct Case {
    Fields fields;
    const char* runLine;
  };
  const Case cases[] = {
      {{"", "ls -l", 'C', "\\WORK", "/tmp"},
       "run host dir=\"C:\\\\WORK\" program=\"ls\" parms=\"-l /tmp\""},
      {{"", "dosserv", ' ', "", ""}, "run host dir=\"C:\" program=\"dosserv\" parms=\"\""},
      {{"", "C:\\4DOS.COM", ' ', "\\", "/S:E /E=3072 DVSTART"},
       "run dosbox dir=\"C:\\\\\" program=\"C:\\\\4DOS.COM\" tail=\" /S:E /E=3072 DVSTART\""},
      {{"", "sample.exe sampdoc.doc", 'C', "\\WORK", ""},
       "run dosbox dir=\"C:\\\\WORK\" program=\"Z:\\\\COMMAND.COM\" "
       "tail=\" /C sample.exe sampdoc.doc\""},
      {{"", "prompt $p$g", 0x00, "", ""},
       "run dosbox dir=\"C:\\\\\" program=\"Z:\\\\COMMAND.COM\" tail=\" /C prompt $p$g\""},
      {{"", "dir", 'C', "\\", "> X | Y %PATH%"},
       "run dosbox dir=\"C:\\\\\" program=\"Z:\\\\COMMAND.COM\" tail=\" /C dir > X | Y %PATH%\""},
      {{"", "slbbs.com", 0x00, "d:\\slbbs", ""},
       "run dosbox dir=\"D:\\\\slbbs\" program=\"D:\\\\slbbs\\\\slbbs.com\" tail=\"\""},
      {{"", "echo", 'C', "\\", "ring\a"},
       "run dosbox refused: the command line holds a control character"},
  };
  for (const Case& c : cases) {
    dvpfile::ProgramInfo info = dvpfile::ReadProgramInfo(dvp_test::ImageOf(c.fields));
    EXPECT_EQ(RunLine(info, config_.drives, *drives_), c.runLine) << c.fields.program;
  }
}

TEST_F(LauncherTest, ForegroundHandsTheTerminalOverAndWaitsForTheProgram) {
  config_.launch = LaunchMode::kForeground;
  Launcher launcher(config_, *drives_, *trace_);
  std::vector<std::string> steps;
  launcher.setTerminalHandover(
      {[&] { steps.push_back(Exists("c/work/marker") ? "release late" : "release"); },
       [&](const std::string& title, int status) {
         steps.push_back("ended " + title + " " + std::to_string(status));
       },
       [&] { steps.push_back(Exists("c/work/marker") ? "retake" : "retake early"); }});
  EXPECT_EQ(launcher.start(dvp_test::ImageOf({"Touch", "touch", 'C', "\\WORK", "marker"})), 0x4001);
  EXPECT_EQ(steps, (std::vector<std::string>{"release", "ended Touch 0", "retake"}));
  EXPECT_EQ(folder_.readFile("out.trace"),
            "start len=01A0 drive=C dir=\"\\\\WORK\" parms=\"marker\" program=\"touch\" -> "
            "40010000\n");
}

TEST_F(LauncherTest, ForegroundGoesBackToTheMenuAtOnceWhenTheImageClosesOnExit) {
  config_.launch = LaunchMode::kForeground;
  Launcher launcher(config_, *drives_, *trace_);
  std::vector<std::string> steps;
  launcher.setTerminalHandover(
      {[&] { steps.push_back("release"); },
       [&](const std::string& title, int) { steps.push_back("ended " + title); },
       [&] { steps.push_back("retake"); }});
  EXPECT_EQ(launcher.start(Closing(dvp_test::ImageOf({"Touch", "touch", 'C', "\\WORK", "marker"}))),
            0x4001);
  EXPECT_EQ(steps, (std::vector<std::string>{"release", "retake"}));
  EXPECT_TRUE(Exists("c/work/marker"));
}

TEST_F(LauncherTest, ForegroundKeepsTheTerminalWhenNothingCanStart) {
  config_.launch = LaunchMode::kForeground;
  Launcher launcher(config_, *drives_, *trace_);
  int handovers = 0;
  launcher.setTerminalHandover(
      {[&] { ++handovers; }, [&](const std::string&, int) { ++handovers; }, [&] { ++handovers; }});
  EXPECT_EQ(launcher.start(dvp_test::ImageOf({"", "no-such-program-here", 'C', "\\WORK", ""})), 0);
  EXPECT_EQ(handovers, 0);
}

// A tmux on the PATH that writes its arguments, one a line, to tmux.args and the folder it runs in
// to tmux.folder, and exits with the status in tmux.status.
class TmuxLauncherTest : public LauncherTest {
 protected:
  TmuxLauncherTest() {
    folder_.makeFolder("bin");
    folder_.writeFile("bin/tmux", "#!/bin/sh\nprintf '%s\\n' \"$@\" > " + folder_.at("tmux.args") +
                                      "\npwd > " + folder_.at("tmux.folder") + "\nexit $(cat " +
                                      folder_.at("tmux.status") + ")\n");
    folder_.writeFile("tmux.status", "0");
    std::filesystem::permissions(folder_.at("bin/tmux"), std::filesystem::perms::owner_all);
    folder_.writeFile("c/work/prog", "");
    std::filesystem::permissions(folder_.at("c/work/prog"), std::filesystem::perms::owner_all);
    const char* path = getenv("PATH");
    savedPath_ = path ? path : "";
    setenv("PATH", (folder_.at("bin") + ":" + savedPath_).c_str(), 1);
    config_.launch = LaunchMode::kTmux;
  }
  ~TmuxLauncherTest() override { setenv("PATH", savedPath_.c_str(), 1); }

  std::string savedPath_;
};

TEST_F(TmuxLauncherTest, TheProgramOpensInANewTmuxWindowWithoutAShell) {
  Launcher launcher(config_, *drives_, *trace_);
  EXPECT_EQ(launcher.start(dvp_test::ImageOf({"Prog", "PROG", 'C', "\\WORK", "-v a;b c;"})),
            0x4001);
  std::string work = folder_.at("c/work");
  EXPECT_EQ(folder_.readFile("tmux.args"), "new-window\n-n\nProg\n--\n" + work +
                                               "/prog\n-v\na;b\nc\\;\n" +
                                               ";\nset-option\n-w\nremain-on-exit\non\n");
  EXPECT_EQ(launcher.start(dvp_test::ImageOf({"", "PROG", 'C', "\\WORK", ""})), 0x4002);
  EXPECT_EQ(folder_.readFile("tmux.args"),
            "new-window\n--\nenv\n" + work + "/prog\n;\nset-option\n-w\nremain-on-exit\non\n");
  EXPECT_EQ(folder_.readFile("tmux.folder"), work + "\n");
}

// tmux expands a window name and a -c folder as formats: the title's # are doubled, its controls
// and code page 437 letters are text, and the folder is the one tmux runs in, never a word.
TEST_F(TmuxLauncherTest, FileTextReachesTmuxOnlyAsText) {
  folder_.makeFolder("c/h#(x)");
  folder_.writeFile("c/h#(x)/p#(y);", "");
  std::filesystem::permissions(folder_.at("c/h#(x)/p#(y);"), std::filesystem::perms::owner_all);
  Launcher launcher(config_, *drives_, *trace_);
  EXPECT_EQ(launcher.start(
                dvp_test::ImageOf({"#(x)\x1b]0;T\x07\x82;", "p#(y);", 'C', "\\h#(x)", "#{z} ;"})),
            0x4001);
  std::string home = folder_.at("c/h#(x)");
  EXPECT_EQ(folder_.readFile("tmux.args"), "new-window\n-n\n##(x)←]0;T•é\\;\n--\n" + home +
                                               "/p#(y)\\;\n#{z}\n\\;\n" +
                                               ";\nset-option\n-w\nremain-on-exit\non\n");
  EXPECT_EQ(folder_.readFile("tmux.folder"), home + "\n");
}

TEST_F(TmuxLauncherTest, TheWindowStaysWhenTheProgramEndsUnlessTheImageClosesOnExit) {
  Launcher launcher(config_, *drives_, *trace_);
  std::string work = folder_.at("c/work");
  EXPECT_EQ(launcher.start(Closing(dvp_test::ImageOf({"Prog", "PROG", 'C', "\\WORK", "x"}))),
            0x4001);
  EXPECT_EQ(
      folder_.readFile("tmux.args"),
      "new-window\n-n\nProg\n--\n" + work + "/prog\nx\n;\nset-option\n-w\nremain-on-exit\noff\n");
}

TEST_F(TmuxLauncherTest, ATmuxThatFailsStartsNothing) {
  folder_.writeFile("tmux.status", "1");
  Launcher launcher(config_, *drives_, *trace_);
  EXPECT_EQ(launcher.start(dvp_test::ImageOf({"Prog", "PROG", 'C', "\\WORK", ""})), 0);
  EXPECT_NE(folder_.readFile("out.trace").find("program=\"PROG\" -> 00000000\n"),
            std::string::npos);
}

}  // namespace
}  // namespace desk

TEST(ProgramEndLineTest, TellsHowTheProgramEndedAndWhatToPress) {
  struct Case {
    std::string title;
    int status;
    std::string expected;
  };
  const Case cases[] = {
      {"Disk space", 0,
       "[Disk space ended with exit status 0: press any key to return to the menu]"},
      {"List", 2 << 8, "[List ended with exit status 2: press any key to return to the menu]"},
      {"Top", SIGTERM, "[Top was ended by signal 15: press any key to return to the menu]"},
      {"", -1, "[The program ended: press any key to return to the menu]"},
      // The title is text from a file: the terminal gets it as text, in UTF-8.
      {"\x1b]0;PWNED\x07 \x82", 0,
       "[←]0;PWNED• é ended with exit status 0: press any key to return to the menu]"},
      {std::string("Old\0", 4), 0,
       "[Old ended with exit status 0: press any key to return to the menu]"},
      {std::string("\0", 1), 0,
       "[The program ended with exit status 0: press any key to return to the menu]"},
  };
  for (const Case& c : cases) EXPECT_EQ(desk::ProgramEndLine(c.title, c.status), c.expected);
}
