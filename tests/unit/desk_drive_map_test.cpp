// DOS drives on host folders: current directories, names to host paths, letter case and `..`.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "desk/dos/drive_map.h"
#include "desk_temp_folder.h"

namespace desk {
namespace {

// Runs each test in a scratch folder laid out as drives C and D, and goes back afterwards.
class DriveMapTest : public ::testing::Test {
 protected:
  // Both and BOTH differ only in letter case, so a lookup that ignores case finds two matches for
  // either spelling; Menu.mdf and Data are mixed case for the same reason.
  void SetUp() override {
    folder_.makeFolder("c/apps/sub");
    folder_.makeFolder("c/Data");
    folder_.makeFolder("d");
    folder_.writeFile("c/apps/Menu.mdf", "");
    folder_.writeFile("c/apps/sub/x.dvp", "");
    folder_.writeFile("c/apps/Both", "");
    folder_.writeFile("c/apps/BOTH", "");
    folder_.writeFile("c/Data/readme.txt", "");
    folder_.writeFile("d/prog", "");
  }
  // ASSERT_EQ returns only from this helper on failure, not from the test that calls it.
  void MoveTo(const std::string& path) { ASSERT_EQ(chdir(path.c_str()), 0) << path; }
  std::map<char, std::string> Drives() { return {{'C', folder_.at("c")}, {'D', folder_.at("d")}}; }

  // Built from "." when the fixture starts, restore_ keeps the directory the test began in and
  // returns there when the fixture is destroyed.
  WorkingDirectoryScope restore_{"."};
  TempFolder folder_;
};

// With no named drives, every letter, C and Z alike, maps to "/". C's current directory is the
// whole host working directory without its leading slash, slashes turned into backslashes. For
// example /tmp/x/c/apps gives "tmp\x\c\apps".
TEST_F(DriveMapTest, UnnamedDrivesAreTheRootAndCurrentDirectoryIsTheHostsAsItIs) {
  MoveTo(folder_.at("c/apps"));
  DriveMap drives({});
  EXPECT_EQ(drives.currentDrive(), 'C');
  EXPECT_EQ(drives.folder('C'), "/");
  EXPECT_EQ(drives.folder('Z'), "/");
  std::string expected = folder_.at("c/apps").substr(1);
  std::replace(expected.begin(), expected.end(), '/', '\\');
  EXPECT_EQ(drives.currentDirectory('C'), expected);
  EXPECT_EQ(drives.currentDirectory('D'), "");
  EXPECT_EQ(drives.hostPath("MENU.MDF"), folder_.at("c/apps/Menu.mdf"));
}

// C's current directory is the working directory's path below C's folder, with backslashes between
// parts: c/apps/sub gives "apps\sub". Outside the folder it is C's root, "". D's is always its
// root, and a lower-case 'd' is accepted.
TEST_F(DriveMapTest, CurrentDirectoryIsRelativeToTheFolderOfC) {
  struct Case {
    std::string where;
    std::string directory;
  };
  const Case cases[] = {
      {folder_.at("c"), ""},
      {folder_.at("c/apps"), "apps"},
      {folder_.at("c/apps/sub"), "apps\\sub"},
      {folder_.at("d"), ""},  // outside C's folder: C's root
  };
  for (const Case& c : cases) {
    MoveTo(c.where);
    DriveMap drives(Drives());
    EXPECT_EQ(drives.currentDirectory('C'), c.directory) << c.where;
    EXPECT_EQ(drives.currentDirectory('d'), "");
  }
}

// The folder is given through a link with a trailing slash; folder() reports the real path, and
// the current directory is measured against it.
TEST_F(DriveMapTest, FolderGivenThroughALinkIsResolved) {
  ASSERT_EQ(symlink(folder_.at("c").c_str(), folder_.at("link").c_str()), 0);
  MoveTo(folder_.at("c/apps"));
  DriveMap drives({{'C', folder_.at("link/")}});
  EXPECT_EQ(drives.folder('C'), folder_.at("c"));
  EXPECT_EQ(drives.currentDirectory('C'), "apps");
}

// Each name is matched part by part without regard to letter case, and forward slashes work like
// backslashes. "D:PROG" starts at D's current directory, its root, while "C:" alone gives C's
// current directory. Unnamed E maps to "/", and parts that do not exist are kept as written under
// the current directory.
TEST_F(DriveMapTest, DosNamesBecomeHostPaths) {
  MoveTo(folder_.at("c/apps"));
  DriveMap drives(Drives());
  struct Case {
    const char* dosName;
    std::string path;
  };
  const Case cases[] = {
      {"Menu.mdf", folder_.at("c/apps/Menu.mdf")},
      {"menu.MDF", folder_.at("c/apps/Menu.mdf")},
      {"C:\\DATA\\README.TXT", folder_.at("c/Data/readme.txt")},
      {"c:/data/readme.txt", folder_.at("c/Data/readme.txt")},
      {"\\APPS\\SUB\\X.DVP", folder_.at("c/apps/sub/x.dvp")},
      {"SUB\\X.DVP", folder_.at("c/apps/sub/x.dvp")},
      {".\\sub\\.\\..\\MENU.MDF", folder_.at("c/apps/Menu.mdf")},
      {"D:PROG", folder_.at("d/prog")},
      {"d:\\Prog", folder_.at("d/prog")},
      {"C:", folder_.at("c/apps")},
      {"C:\\", folder_.at("c")},
      {"E:\\", "/"},
      {"NEW\\FILE.TXT", folder_.at("c/apps/NEW/FILE.TXT")},
      {"Both", folder_.at("c/apps/Both")},
      {"both", folder_.at("c/apps/BOTH")},  // of several matches, the first in byte order
  };
  for (const Case& c : cases) EXPECT_EQ(drives.hostPath(c.dosName), c.path) << c.dosName;
}

// ".." stops at the drive's root instead of leaving its folder. A leading "/" is C's root, so
// "/../../d/prog" ends in c/d/prog rather than in D's folder.
TEST_F(DriveMapTest, DotDotNeverClimbsAboveTheDrivesFolder) {
  MoveTo(folder_.at("c/apps"));
  DriveMap drives(Drives());
  struct Case {
    const char* dosName;
    std::string path;
  };
  const Case cases[] = {
      {"..", folder_.at("c")},
      {"..\\..\\..", folder_.at("c")},
      {"..\\..\\..\\DATA\\README.TXT", folder_.at("c/Data/readme.txt")},
      {"C:\\..\\..\\apps", folder_.at("c/apps")},
      {"D:..\\..\\PROG", folder_.at("d/prog")},
      {"/../../d/prog", folder_.at("c/d/prog")},
  };
  for (const Case& c : cases) EXPECT_EQ(drives.hostPath(c.dosName), c.path) << c.dosName;
}

}  // namespace
}  // namespace desk
