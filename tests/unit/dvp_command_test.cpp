// The dvp command: make, set and show on real files, and the usage faults.
#include "tools/dvp_command.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "desk_temp_folder.h"

namespace dvp {
namespace {

// Runs dvp in a scratch folder and keeps what it printed.
class DvpCommand : public ::testing::Test {
 protected:
  int Run(std::vector<std::string> args) {
    for (std::string& arg : args) {
      if (arg.rfind("@", 0) == 0) arg = folder_.at(arg.substr(1));  // @NAME: a scratch file
    }
    out_.str("");
    err_.str("");
    return RunDvp(args, out_, err_);
  }

  TempFolder folder_;
  std::ostringstream out_, err_;
};

TEST_F(DvpCommand, MakeThenShowGivesTheFieldsBack) {
  ASSERT_EQ(Run({"make", "@A.DVP", "--title", "Editor", "--program", "ED", "--drive", "d", "--dir",
                 "\\src", "--params", "?"}),
            kDone)
      << err_.str();
  EXPECT_EQ(folder_.readFile("A.DVP").size(), 416u);
  ASSERT_EQ(Run({"show", "@A.DVP"}), kDone);
  EXPECT_EQ(out_.str(), "file: " + folder_.at("A.DVP") +
                            "\n"
                            "length: 416 bytes\n"
                            "title: \"Editor\"\n"
                            "program: \"ED\"\n"
                            "drive: d\n"
                            "directory: \"\\src\"\n"
                            "parameters: \"?\" (supplied at start)\n");
  EXPECT_EQ(err_.str(), "");
}

TEST_F(DvpCommand, SetChangesTheFieldsGivenAndKeepsTheRestOfTheFile) {
  std::string original(500, '\x5A');
  folder_.writeFile("B.DVP", original);
  ASSERT_EQ(Run({"set", "@B.DVP", "--params", "?", "--drive", "none"}), kDone) << err_.str();
  std::string changed = folder_.readFile("B.DVP");
  std::string expected = original;
  expected.replace(0x64, 1, " ");
  expected.replace(0xA5, 64, "?" + std::string(63, '\0'));
  EXPECT_EQ(changed, expected);
}

TEST_F(DvpCommand, ShowGoesOnPastAFileItCannotReadAndSaysSo) {
  ASSERT_EQ(Run({"make", "@A.DVP", "--title", "A", "--program", "a"}), kDone);
  ASSERT_EQ(Run({"make", "@C.DVP", "--title", "C", "--program", "c"}), kDone);
  EXPECT_EQ(Run({"show", "@A.DVP", "@MISSING.DVP", "@C.DVP"}), kFileFault);
  std::string shown = out_.str();
  EXPECT_EQ(shown.find("file: " + folder_.at("A.DVP") + "\n"), 0u);
  std::size_t second = shown.find("\n\nfile: " + folder_.at("C.DVP") + "\n");
  EXPECT_NE(second, std::string::npos) << shown;
  EXPECT_EQ(shown.find("MISSING"), std::string::npos);
  EXPECT_EQ(err_.str(),
            "dvp: cannot read " + folder_.at("MISSING.DVP") + ": No such file or directory\n");
}

TEST_F(DvpCommand, FilesThatCannotBeReadOrWrittenAreFileFaults) {
  EXPECT_EQ(Run({"set", "@MISSING.DVP", "--title", "x"}), kFileFault);
  EXPECT_EQ(err_.str(),
            "dvp: cannot read " + folder_.at("MISSING.DVP") + ": No such file or directory\n");
  EXPECT_EQ(Run({"make", "@no/such/A.DVP", "--title", "x", "--program", "y"}), kFileFault);
  EXPECT_EQ(err_.str(),
            "dvp: cannot write " + folder_.at("no/such/A.DVP") + ": No such file or directory\n");
  EXPECT_EQ(Run({"show", folder_.path()}), kFileFault);
  EXPECT_EQ(err_.str(), "dvp: cannot read " + folder_.path() + ": Is a directory\n");
}

struct UsageCase {
  std::vector<std::string> args;
  const char* message;
};

TEST_F(DvpCommand, AWrongCommandLineNamesTheFaultAndShowsTheUsage) {
  const UsageCase cases[] = {
      {{}, "no command"},
      {{"list", "@A.DVP"}, "unknown command list"},
      {{"make"}, "make needs a FILE"},
      {{"make", "--title", "x"}, "make needs a FILE"},
      {{"make", "@A.DVP", "--title", "x"}, "make needs --title and --program"},
      {{"make", "@A.DVP", "--title"}, "--title needs a value"},
      {{"make", "@A.DVP", "--name", "x"}, "unknown option --name"},
      {{"make", "@A.DVP", "extra"}, "\"extra\" is no option"},
      {{"make", "@A.DVP", "--title", "x", "--program", "y", "--drive", "CD"},
       "--drive takes one letter, or none"},
      {{"set", "@A.DVP"}, "set needs at least one field to change"},
      {{"show"}, "show needs a FILE"},
  };
  for (const UsageCase& c : cases) {
    EXPECT_EQ(Run(c.args), kUsageFault) << c.message;
    std::string err = err_.str();
    EXPECT_EQ(err.substr(0, err.find('\n')), std::string("dvp: ") + c.message);
    EXPECT_NE(err.find("\nusage: dvp make FILE"), std::string::npos) << c.message;
  }
  EXPECT_FALSE(folder_.readFile("A.DVP").size());
}

TEST_F(DvpCommand, HelpGoesToStandardOutput) {
  for (const char* help : {"--help", "-h", "help"}) {
    EXPECT_EQ(Run({help}), kDone);
    EXPECT_EQ(out_.str().rfind("usage: dvp make FILE", 0), 0u) << help;
    EXPECT_NE(out_.str().find("--params TEXT"), std::string::npos) << help;
    EXPECT_EQ(err_.str(), "");
  }
}

}  // namespace
}  // namespace dvp
