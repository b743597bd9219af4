// Starting DOS programs in DOSBox: what the desk hands a `dosbox` on the PATH, and when it starts
// none. The DOSBox tests under tests/real run the real one.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>

#include "desk/launch/dos_loader_image.h"
#include "desk/launch/dosbox_launcher.h"
#include "desk/launch/dosbox_setup.h"
#include "desk/launch/launcher.h"
#include "desk_temp_folder.h"

namespace desk {
namespace {

// The values Image writes into one program-information block.
struct Fields {
  std::string program;
  char drive;
  std::string directory, parameters;
  std::uint8_t closeOnExit;
};

// A 416-byte image with the title "DOS" and the fields given.
std::vector<std::uint8_t> Image(const Fields& fields) {
  // The title is 30 bytes at 0x02, the program name at 0x24, the drive byte at 0x64, the directory
  // at 0x65, the parameters at 0xA5 and the close flag at 0x17C. Strings are copied without a
  // terminator and rely on the zero fill to end them, so each field must stay shorter than the gap
  // to the next offset. 416 is 0x1A0, the len= in the trace.
  std::vector<std::uint8_t> image(416, 0);
  std::string title = "DOS" + std::string(27, ' ');
  std::copy(title.begin(), title.end(), image.begin() + 0x02);
  std::copy(fields.program.begin(), fields.program.end(), image.begin() + 0x24);
  image[0x64] = std::uint8_t(fields.drive);
  std::copy(fields.directory.begin(), fields.directory.end(), image.begin() + 0x65);
  std::copy(fields.parameters.begin(), fields.parameters.end(), image.begin() + 0xA5);
  image[0x17C] = fields.closeOnExit;
  return image;
}

// The display variables set for one test, and put back after it.
class DisplayScope {
 public:
  // All three old values are saved before any is changed; a nullptr argument unsets its variable.
  DisplayScope(const char* display, const char* wayland, const char* sdl) {
    for (const char* name : kNames) {
      const char* value = getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
    const char* values[] = {display, wayland, sdl};
    // The index runs over kNames, so kNames, values and saved_ all keep the same three-entry
    // order.
    for (int i = 0; i < 3; ++i) {
      if (values[i]) {
        setenv(kNames[i], values[i], 1);
      } else {
        unsetenv(kNames[i]);
      }
    }
  }
  ~DisplayScope() {
    for (int i = 0; i < 3; ++i) {
      if (saved_[i]) {
        setenv(kNames[i], saved_[i]->c_str(), 1);
      } else {
        unsetenv(kNames[i]);
      }
    }
  }

 private:
  static constexpr const char* kNames[] = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"};
  std::vector<std::optional<std::string>> saved_;
};

TEST(HasDisplay, AnyOfTheThreeVariablesSetAndNotEmpty) {
  struct Case {
    const char *display, *wayland, *sdl;
    bool shows;
  };
  const Case cases[] = {
      {":0", nullptr, nullptr, true},
      {nullptr, "wayland-0", nullptr, true},
      {nullptr, nullptr, "dummy", true},
      {nullptr, nullptr, nullptr, false},
      {"", "", "", false},
  };
  for (const Case& c : cases) {
    DisplayScope scope(c.display, c.wayland, c.sdl);
    EXPECT_EQ(HasDisplay(), c.shows) << (c.display ? c.display : "-");
  }
}

// Drive C on a scratch folder holding C:\WORK\PROBE.COM; private folders in its tmp folder; a
// dosbox on the PATH that keeps its arguments, working directory, process group, standard input
// and a copy of the folder it was started in (links as links), in the folder "seen".
class DosBoxLauncherTest : public ::testing::Test {
 protected:
  // SDL_VIDEODRIVER=dummy makes HasDisplay true by default; cases that test no display replace it
  // with their own DisplayScope.
  DosBoxLauncherTest() : display_(nullptr, nullptr, "dummy") {
    folder_.makeFolder("c/WORK");
    folder_.makeFolder("tmp");
    folder_.makeFolder("bin");
    folder_.writeFile("c/WORK/PROBE.COM", "\xC3");
    folder_.writeFile("c/WORK/RUN.BAT", "");
    std::string seen = folder_.at("seen");
    // The fake dosbox writes its records into "seen", which tests remove between launches. Field 5
    // of /proc/PID/stat is the process group ID, so comparing it with the PID shows the process
    // leads its own group; fd 0's link shows where standard input points; and cp -a copies the
    // private folder before the launcher can remove it, keeping links as links.
    folder_.writeFile("bin/dosbox", "#!/bin/sh\nhere=$(pwd)\nmkdir " + seen + " && cd " + seen +
                                        "\nprintf '%s\\n' \"$@\" > args\n"
                                        "echo \"$here\" > cwd\n"
                                        "cut -d' ' -f5 /proc/$$/stat > group\n"
                                        "echo $$ > pid\n"
                                        "readlink /proc/$$/fd/0 > input\n"
                                        "cp -a \"$here\" folder\n");
    // Without the execute permission the PATH lookup would not run the script.
    std::filesystem::permissions(folder_.at("bin/dosbox"), std::filesystem::perms::owner_all);
    // bin is put first on the PATH, so the fake is found before any installed dosbox.
    Save("PATH", folder_.at("bin") + ":" + Variable("PATH"));
    // TMPDIR puts the launcher's private folders under tmp, so NoPrivateFolderLeft only has to
    // check that tmp is empty.
    Save("TMPDIR", folder_.at("tmp"));
    drives_ = std::make_unique<DriveMap>(std::map<char, std::string>{{'C', folder_.at("c")}});
    trace_ = std::make_unique<Trace>(folder_.at("out.trace"));
  }
  ~DosBoxLauncherTest() override {
    // Each saved value is put back, or its variable unset, once the test ends.
    for (const auto& [name, value] : saved_) {
      if (value) {
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
  }

  static std::string Variable(const char* name) {
    const char* value = getenv(name);
    return value ? value : "";
  }
  // Sets the variable for the test; it is put back, or unset, after it.
  void Save(const std::string& name, const std::string& value) {
    const char* old = getenv(name.c_str());
    saved_.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
    setenv(name.c_str(), value.c_str(), 1);
  }

  // Starts each image with a launcher in mode, waits for all; the segments returned.
  std::vector<std::uint16_t> Start(LaunchMode mode, const std::vector<Fields>& images) {
    config_.launch = mode;
    // config_ and drives_ must name the same folder for drive C.
    config_.drives = {{'C', folder_.at("c")}};
    Launcher launcher(config_, *drives_, *trace_);
    std::vector<std::uint16_t> segments;
    // start returns one segment per image, and 0 when it starts nothing, as the failure cases
    // below show.
    for (const Fields& fields : images) segments.push_back(launcher.start(Image(fields)));
    // Waiting means dosbox has ended and the launcher has removed its private folder before any
    // check runs.
    launcher.waitForAll();
    return segments;
  }

  std::string Seen(const std::string& name) { return folder_.readFile("seen/" + name); }
  bool DosBoxRan() { return std::filesystem::exists(folder_.at("seen")); }
  bool NoPrivateFolderLeft() { return std::filesystem::is_empty(folder_.at("tmp")); }

  TempFolder folder_;
  DisplayScope display_;
  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
  Config config_;
  std::unique_ptr<DriveMap> drives_;
  std::unique_ptr<Trace> trace_;
};

using Segments = std::vector<std::uint16_t>;

TEST_F(DosBoxLauncherTest, DosBoxStartsFromAPrivateFolderWithLoaderRequestAndLinks) {
  EXPECT_EQ(Start(LaunchMode::kSpawn, {{"PROBE.COM", 'C', "\\WORK", "> X | Y %PATH%", 1}}),
            Segments{0x4001});
  ASSERT_TRUE(DosBoxRan());
  std::string folder = Seen("cwd");
  // Removes the newline echo wrote.
  folder.pop_back();
  EXPECT_EQ(folder.rfind(folder_.at("tmp/skipjack-dosbox-"), 0), 0u) << folder;
  // The only arguments are -conf and the config file inside the private folder.
  EXPECT_EQ(Seen("args"), "-conf\n" + folder + "/dosbox.conf\n");
  EXPECT_EQ(Seen("group"), Seen("pid"));  // a process group of its own
  EXPECT_EQ(Seen("input"), "/dev/null\n");
  // The config must be exactly what DosBoxConfig builds for this folder and drive C; the last
  // argument follows the image's close-on-exit byte, 1 here.
  EXPECT_EQ(Seen("folder/dosbox.conf"), DosBoxConfig(folder, {'C'}, 'Y', true));
  // Drive C reaches DOSBox as a link named c in the private folder, pointing at the host folder.
  EXPECT_EQ(std::filesystem::read_symlink(folder_.at("seen/folder/c")), folder_.at("c"));
  EXPECT_EQ(Seen("folder/loader/LOADER.COM"),
            std::string(reinterpret_cast<const char*>(kDosLoader), kDosLoaderSize));
  std::string request = Seen("folder/loader/REQUEST.DAT");
  LoadRequest parsed;
  ASSERT_TRUE(ParseLoadRequest(reinterpret_cast<const std::uint8_t*>(request.data()),
                               std::uint16_t(request.size()), parsed));
  EXPECT_EQ(parsed.drive, 'C');
  EXPECT_STREQ(parsed.directory, "\\WORK");
  // The program is made a full name from the drive and directory, and the tail keeps a leading
  // space; since PROBE.COM is not a batch file, its >, | and % pass through unchanged.
  EXPECT_STREQ(parsed.program, "C:\\WORK\\PROBE.COM");
  EXPECT_EQ(std::string(parsed.tail, parsed.tail + parsed.tailLength), " > X | Y %PATH%");
  // The start line is the one every launch writes; the folder goes once DOSBox has ended.
  EXPECT_EQ(folder_.readFile("out.trace"),
            "start len=01A0 drive=C dir=\"\\\\WORK\" parms=\"> X | Y %PATH%\" "
            "program=\"PROBE.COM\" -> 40010000\n");
  EXPECT_TRUE(NoPrivateFolderLeft());
}

TEST_F(DosBoxLauncherTest, TheCarriedLoaderIsTheOneTheBuildMade) {
  // DOS_LOADER_COM names the loader the build produced; the bytes carried in kDosLoader must match
  // it byte for byte.
  std::ifstream built(DOS_LOADER_COM, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(built)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, std::string(reinterpret_cast<const char*>(kDosLoader), kDosLoaderSize));
}

TEST_F(DosBoxLauncherTest, WithoutCloseOnExitDosBoxStaysAfterTheProgram) {
  // A close byte of 0 makes the last DosBoxConfig argument false.
  Start(LaunchMode::kSpawn, {{"PROBE.COM", 'C', "\\WORK", "", 0}});
  std::string folder = Seen("cwd");
  folder.pop_back();
  EXPECT_EQ(Seen("folder/dosbox.conf"), DosBoxConfig(folder, {'C'}, 'Y', false));
}

TEST_F(DosBoxLauncherTest, EveryModeButNoneStartsDosBoxBesideTheDesk) {
  const LaunchMode modes[] = {LaunchMode::kSpawn, LaunchMode::kForeground, LaunchMode::kTmux};
  for (LaunchMode mode : modes) {
    std::filesystem::remove_all(folder_.at("seen"));
    config_.launch = mode;
    Launcher launcher(config_, *drives_, *trace_);
    int handovers = 0;
    // Each callback counts a handover; the image here gives the program as a full name, which
    // start also accepts.
    launcher.setTerminalHandover({[&] { ++handovers; },
                                  [&](const std::string&, int) { ++handovers; },
                                  [&] { ++handovers; }});
    EXPECT_EQ(launcher.start(Image({"C:\\WORK\\PROBE.COM", 'C', "\\WORK", "", 1})), 0x4001);
    launcher.waitForAll();
    EXPECT_TRUE(DosBoxRan()) << int(mode);
    EXPECT_EQ(handovers, 0) << int(mode);  // the terminal stays the desk's
  }
  std::filesystem::remove_all(folder_.at("seen"));
  // kNone still returns a segment but starts no dosbox and leaves no private folder.
  EXPECT_EQ(Start(LaunchMode::kNone, {{"PROBE.COM", 'C', "\\WORK", "", 1}}), Segments{0x4001});
  EXPECT_FALSE(DosBoxRan());
  EXPECT_TRUE(NoPrivateFolderLeft());
}

TEST_F(DosBoxLauncherTest, FailuresGiveNoHandleAndDosBoxOwnReasonsATraceLine) {
  struct Case {
    const char* why;
    Fields fields;
    bool display;
    const char* path;  // nullptr: the fixture's, with the fake dosbox
    const char* reasonLine;
  };
  // Refusals the launcher can tell, such as no display, no dosbox, unsafe batch parameters or a
  // name DOS cannot take, write a reason line before the start line; a program, directory or file
  // that is missing writes only the start line. Every case ends in 00000000.
  const Case cases[] = {
      {"no display",
       {"PROBE.COM", 'C', "\\WORK", "", 1},
       false,
       nullptr,
       "dosbox: no display (DISPLAY, WAYLAND_DISPLAY or SDL_VIDEODRIVER)\n"},
      {"no dosbox on the PATH",
       {"PROBE.COM", 'C', "\\WORK", "", 1},
       true,
       "/nonexistent",
       "dosbox: cannot start dosbox: No such file or directory\n"},
      {"a batch file's parameters",
       {"RUN.BAT", 'C', "\\WORK", "a > b", 1},
       true,
       nullptr,
       "dosbox: the parameters of a batch file hold <, >, |, % or a control character\n"},
      {"a long name",
       {"PROBE.COM", 'C', "\\Work Folder", "", 1},
       true,
       nullptr,
       "dosbox: \"Work Folder\" in \"\\\\Work Folder\" is not a DOS name\n"},
      // Not there: as for any program, no reason line.
      {"no such program", {"NONE.COM", 'C', "\\WORK", "", 1}, true, nullptr, ""},
      {"no such directory", {"PROBE.COM", 'C', "\\MISSING", "", 1}, true, nullptr, ""},
      {"a directory for a program", {"C:\\WORK.COM", 'C', "\\", "", 1}, true, nullptr, ""},
  };
  // A folder named WORK.COM lets a program name point at a directory.
  folder_.makeFolder("c/WORK.COM");
  std::string fixturePath = Variable("PATH");
  for (const Case& c : cases) {
    // A new trace file for each case, so the reason line compared belongs to this case alone.
    std::filesystem::remove(folder_.at("out.trace"));
    trace_ = std::make_unique<Trace>(folder_.at("out.trace"));
    DisplayScope display(nullptr, nullptr, c.display ? "dummy" : nullptr);
    // PATH set to /nonexistent leaves no dosbox to find, so the start fails with the system's
    // ENOENT text.
    setenv("PATH", c.path ? c.path : fixturePath.c_str(), 1);
    EXPECT_EQ(Start(LaunchMode::kSpawn, {c.fields}), Segments{0}) << c.why;
    // PATH is put back before the checks, so the next case finds the fake dosbox again.
    setenv("PATH", fixturePath.c_str(), 1);
    std::string trace = folder_.readFile("out.trace");
    // The text before "start len=" is the reason line; it is empty when there is none.
    EXPECT_EQ(trace.substr(0, trace.find("start len=")), c.reasonLine) << c.why;
    EXPECT_NE(trace.find(" -> 00000000\n"), std::string::npos) << c.why;
    EXPECT_FALSE(DosBoxRan()) << c.why;
    EXPECT_TRUE(NoPrivateFolderLeft()) << c.why;
  }
}

}  // namespace
}  // namespace desk
