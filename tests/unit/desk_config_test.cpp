// The desk's settings from DESK_* variables: defaults, each variable's forms and its faults.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <optional>

#include "desk/core/config.h"
#include "desk_temp_folder.h"

namespace desk {
namespace {

const char* const kVariables[] = {"DESK_DV",     "DESK_KEYS",   "DESK_TRACE",
                                  "DESK_SCREEN", "DESK_DRIVES", "DESK_LAUNCH",
                                  "DESK_FAULTS", "DESK_DVP",    "TMUX"};

// Starts every test with no DESK_* variable set, and puts the caller's back afterwards.
class ConfigTest : public ::testing::Test {
 protected:
  // Records each variable's value, or nullopt when it is unset, before unsetting it, so TearDown
  // can tell a variable that held an empty string from one that was absent.
  void SetUp() override {
    for (const char* name : kVariables) {
      const char* value = getenv(name);
      saved_.push_back(value ? std::optional<std::string>(value) : std::nullopt);
      unsetenv(name);
    }
  }
  // Walks saved_ by index against kVariables, so both must keep the same order; a variable a test
  // set that was absent before is removed again rather than left behind.
  void TearDown() override {
    for (std::size_t i = 0; i < saved_.size(); ++i) {
      if (saved_[i])
        setenv(kVariables[i], saved_[i]->c_str(), 1);
      else
        unsetenv(kVariables[i]);
    }
  }

  // The configuration for one variable's value; error holds the message when it fails.
  bool Read(const char* name, const std::string& value, Config& config, std::string& error) {
    // Overwrite 1 replaces whatever an earlier Read in the same test left, and the variable stays
    // set until TearDown, so a later Read also sees it.
    setenv(name, value.c_str(), 1);
    // Every DESK_* variable still set from earlier in the test is read again, not only name.
    return ConfigFromEnvironment(config, error);
  }

  // One entry per name in kVariables, in the same order, filled by SetUp.
  std::vector<std::optional<std::string>> saved_;
  TempFolder folder_;
};

// config starts away from the defaults, with DV marked absent and a leftover drive, to show that
// ConfigFromEnvironment resets these fields instead of keeping what the caller passed in.
TEST_F(ConfigTest, NothingSetGivesTheDefaults) {
  Config config;
  config.dvPresent = false;
  config.drives['X'] = "/left/over";
  std::string error;
  ASSERT_TRUE(ConfigFromEnvironment(config, error)) << error;
  EXPECT_TRUE(config.dvPresent);
  // 0x0201 is version 2.01 in the major-high, hundredths-low form that the next test pins down.
  EXPECT_EQ(config.dvVersion, 0x0201);
  EXPECT_EQ(config.keysPath, "");
  EXPECT_EQ(config.tracePath, "");
  EXPECT_EQ(config.screenPath, "");
  EXPECT_TRUE(config.drives.empty());
  EXPECT_EQ(config.launch, LaunchMode::kForeground);  // no key script, not inside tmux
}

TEST_F(ConfigTest, VersionIsMajorHighAndTwoDecimalDigitsLow) {
  struct Case {
    const char* value;
    bool present;
    std::uint16_t version;
  };
  // Worked cases: "2.60" puts 2 in the high byte and 60, which is 0x3C, in the low byte, giving
  // 0x023C; "10.05" gives 0x0A05. "none" clears dvPresent but keeps the default version, and an
  // empty value acts as if the variable were unset.
  const Case cases[] = {
      {"none", false, 0x0201}, {"2.00", true, 0x0200},  {"2.01", true, 0x0201},
      {"2.60", true, 0x023C},  {"10.05", true, 0x0A05}, {"", true, 0x0201},
  };
  for (const Case& c : cases) {
    Config config;
    std::string error;
    ASSERT_TRUE(Read("DESK_DV", c.value, config, error)) << c.value << ": " << error;
    EXPECT_EQ(config.dvPresent, c.present) << c.value;
    EXPECT_EQ(config.dvVersion, c.version) << c.value;
  }
}

TEST_F(ConfigTest, MalformedVersionIsRefusedWithItsValue) {
  // Each value breaks one rule: a bare number, one or three decimal digits, a non-digit, a major
  // above 255 that cannot fit the high byte, no major at all, and "None", which shows that the
  // word none is matched in lower case only.
  for (const char* value : {"2", "2.1", "2.001", "x.01", "2.0a", "256.00", ".01", "None"}) {
    Config config;
    std::string error;
    EXPECT_FALSE(Read("DESK_DV", value, config, error)) << value;
    // Only the "DESK_DV: " prefix and the quoted raw value are required; find accepts them
    // anywhere in the message.
    EXPECT_NE(error.find(std::string("DESK_DV: \"") + value + "\""), std::string::npos) << error;
  }
}

TEST_F(ConfigTest, FaultsAreReadAndAMalformedListIsRefused) {
  Config config;
  std::string error;
  // Comma-separated call:N entries become one fault each, kept in the order given.
  ASSERT_TRUE(Read("DESK_FAULTS", "open:2,start:1", config, error)) << error;
  ASSERT_EQ(config.faults.size(), 2u);
  EXPECT_EQ(config.faults[1].call, FaultCall::kStart);
  // N counts from 1, so 0 is refused with this exact message; config and error are reused from the
  // successful read above.
  EXPECT_FALSE(Read("DESK_FAULTS", "open:0", config, error));
  EXPECT_EQ(error, "DESK_FAULTS: \"open:0\" needs a call number N from 1");
}

TEST_F(ConfigTest, PathsAreTakenAsGiven) {
  // The same readable file stands in for both DESK_KEYS and DESK_DVP, because those two paths must
  // be readable, while the relative trace and screen paths are kept as written.
  folder_.writeFile("keys", "key Enter\n");
  setenv("DESK_KEYS", folder_.at("keys").c_str(), 1);
  setenv("DESK_TRACE", "out/run.trace", 1);
  setenv("DESK_SCREEN", "run.screen", 1);
  setenv("DESK_DVP", folder_.at("keys").c_str(), 1);
  Config config;
  std::string error;
  ASSERT_TRUE(ConfigFromEnvironment(config, error)) << error;
  EXPECT_EQ(config.keysPath, folder_.at("keys"));
  EXPECT_EQ(config.tracePath, "out/run.trace");
  EXPECT_EQ(config.screenPath, "run.screen");
  EXPECT_EQ(config.dvpPath, folder_.at("keys"));
}

TEST_F(ConfigTest, KeyScriptOrOwnProgramInformationThatCannotBeReadIsRefused) {
  for (const char* name : {"DESK_KEYS", "DESK_DVP"}) {
    // Cleared each round so that, when DESK_DVP is checked, the missing key script set in the
    // first round cannot fail the read first.
    unsetenv("DESK_KEYS");
    Config config;
    std::string error;
    EXPECT_FALSE(Read(name, folder_.at("missing"), config, error));
    // rfind at position 0 only checks that the message begins with the name and the path; any text
    // after them is not pinned.
    EXPECT_EQ(error.rfind(std::string(name) + ": cannot read " + folder_.at("missing"), 0), 0u)
        << error;
  }
}

TEST_F(ConfigTest, DrivesMapLettersInUpperCaseToFolders) {
  folder_.makeFolder("c");
  folder_.makeFolder("d");
  Config config;
  std::string error;
  // The lower-case d must come out as 'D', and the trailing semicolon must not add an empty entry.
  std::string value = "C=" + folder_.at("c") + ";d=" + folder_.at("d") + ";";
  ASSERT_TRUE(Read("DESK_DRIVES", value, config, error)) << error;
  std::map<char, std::string> expected = {{'C', folder_.at("c")}, {'D', folder_.at("d")}};
  EXPECT_EQ(config.drives, expected);
}

TEST_F(ConfigTest, MalformedDrivesAreRefusedWithTheReason) {
  folder_.writeFile("file", "");
  struct Case {
    std::string value;
    std::string error;
  };
  // One rule per case: a single letter, '=' and a non-empty folder; the folder must exist and be a
  // directory; letters are compared after upper-casing, so C and c name the same drive.
  const Case cases[] = {
      {"C", "DESK_DRIVES: \"C\" is not LETTER=FOLDER"},
      {"C=", "DESK_DRIVES: \"C=\" is not LETTER=FOLDER"},
      {"1=/", "DESK_DRIVES: \"1=/\" is not LETTER=FOLDER"},
      {"CD=/", "DESK_DRIVES: \"CD=/\" is not LETTER=FOLDER"},
      {"C=" + folder_.at("none"),
       "DESK_DRIVES: the folder of drive C, " + folder_.at("none") + ", is not a directory"},
      {"E=" + folder_.at("file"),
       "DESK_DRIVES: the folder of drive E, " + folder_.at("file") + ", is not a directory"},
      {"C=/;c=/", "DESK_DRIVES: drive C is given twice"},
  };
  for (const Case& c : cases) {
    Config config;
    std::string error;
    EXPECT_FALSE(Read("DESK_DRIVES", c.value, config, error)) << c.value;
    EXPECT_EQ(error, c.error);
  }
}

TEST_F(ConfigTest, LaunchModeIsTmuxForegroundSpawnOrNone) {
  struct Case {
    const char* value;
    LaunchMode mode;
  };
  const Case cases[] = {{"tmux", LaunchMode::kTmux},
                        {"foreground", LaunchMode::kForeground},
                        {"spawn", LaunchMode::kSpawn},
                        {"none", LaunchMode::kNone}};
  for (const Case& c : cases) {
    Config config;
    std::string error;
    // Each name is accepted exactly as written.
    ASSERT_TRUE(Read("DESK_LAUNCH", c.value, config, error)) << error;
    EXPECT_EQ(config.launch, c.mode) << c.value;
  }
  Config config;
  std::string error;
  EXPECT_FALSE(Read("DESK_LAUNCH", "fork", config, error));
  EXPECT_EQ(error, "DESK_LAUNCH: unknown launch mode \"fork\" (tmux, foreground, spawn or none)");
}

TEST_F(ConfigTest, WithoutLaunchModeAScriptSpawnsAndATerminalUsesTmuxWhenInside) {
  struct Case {
    bool script, insideTmux;
    LaunchMode mode;
  };
  // With no DESK_LAUNCH, a key script always chooses kSpawn, inside tmux or not; only without a
  // script does being inside tmux choose kTmux over kForeground.
  const Case cases[] = {{true, false, LaunchMode::kSpawn},
                        {true, true, LaunchMode::kSpawn},
                        {false, true, LaunchMode::kTmux},
                        {false, false, LaunchMode::kForeground}};
  for (const Case& c : cases) {
    EXPECT_EQ(DefaultLaunchMode(c.script, c.insideTmux), c.mode) << c.script << c.insideTmux;
  }
  folder_.writeFile("keys", "key Esc\n");
  // Setting TMUX alone is enough for ConfigFromEnvironment to treat the run as inside tmux.
  setenv("TMUX", "/tmp/tmux-0/default,1,0", 1);
  Config config;
  std::string error;
  ASSERT_TRUE(ConfigFromEnvironment(config, error)) << error;
  EXPECT_EQ(config.launch, LaunchMode::kTmux);
  // TMUX is still set when the key script is added, so the script takes priority over tmux, and
  // the terminal flag is cleared because a script replaces the keyboard.
  ASSERT_TRUE(Read("DESK_KEYS", folder_.at("keys"), config, error)) << error;
  EXPECT_EQ(config.launch, LaunchMode::kSpawn);
  EXPECT_FALSE(config.terminal);
}

TEST(UsesTerminal, WithoutAScriptOnTheStandardStreamsOrElseTheControllingTerminal) {
  struct Case {
    bool script, standard, controlling, terminal;
  };
  const Case cases[] = {
      {false, true, true, true},     // a terminal program in a terminal
      {false, true, false, true},    // standard streams that are terminals suffice
      {false, false, true, true},    // redirected: the controlling terminal (/dev/tty)
      {false, false, false, false},  // no terminal at all: no keys
      {true, true, true, false},     // a key script replaces the terminal
      {true, false, false, false},
  };
  // UsesTerminal is true only with no script and at least one source of a terminal, either the
  // standard streams or the controlling terminal.
  for (const Case& c : cases) {
    EXPECT_EQ(UsesTerminal(c.script, c.standard, c.controlling), c.terminal)
        << c.script << c.standard << c.controlling;
  }
}

}  // namespace
}  // namespace desk
