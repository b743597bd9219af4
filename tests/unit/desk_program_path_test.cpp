// Where an application runs and where its DOS program lies, as whole DOS names.
#include <gtest/gtest.h>

#include "desk/launch/program_path.h"

namespace desk {
namespace {

// One program's drive, directory and program name, with the application directory and DOS name
// expected from them.
struct DosNameCase {
  const char* why;
  std::uint8_t drive;  // the image's drive byte: a letter, or 00h or a blank for none
  const char* directory;
  const char* program;
  const char* applicationDirectory;
  const char* dosName;
};

// The application directory is the drive plus the directory. The program name is then resolved
// against it the way DOS resolves a name, with that drive and directory current.
TEST(DosProgramName, LiesWhereDosFindsItWithTheApplicationsDriveAndDirectoryCurrent) {
  const DosNameCase cases[] = {
      {"a bare name: in the application's directory", 'D', "\\WORK", "ED.EXE", "D:\\WORK",
       "D:\\WORK\\ED.EXE"},
      {"a relative path: below it", 'D', "\\WORK", "BIN\\ED.EXE", "D:\\WORK",
       "D:\\WORK\\BIN\\ED.EXE"},
      {"from the root: on the application's drive", 'D', "\\WORK", "\\BIN\\ED.EXE", "D:\\WORK",
       "D:\\BIN\\ED.EXE"},
      {"a whole name stays", 'D', "\\WORK", "E:\\BIN\\ED.EXE", "D:\\WORK", "E:\\BIN\\ED.EXE"},
      {"the application's drive without a folder: its directory", 'D', "\\WORK", "d:ED.EXE",
       "D:\\WORK", "D:\\WORK\\ED.EXE"},
      {"another drive without a folder: that drive's root", 'D', "\\WORK", "E:ED.EXE", "D:\\WORK",
       "E:\\ED.EXE"},
      {"the root directory: no second backslash", 'D', "\\", "ED.EXE", "D:\\", "D:\\ED.EXE"},
      {"no drive given: the current drive, C", ' ', "\\WORK", "ED.EXE", "C:\\WORK",
       "C:\\WORK\\ED.EXE"},
      {"no directory given: the drive's current one, named by the drive alone", 'D', "", "ED.EXE",
       "D:", "D:ED.EXE"},
      {"the drive letter as the image has it", 'e', "\\X", "A.COM", "e:\\X", "e:\\X\\A.COM"},
      {"drive byte 00h: none given, the current drive", 0x00, "\\WORK", "ED.EXE", "C:\\WORK",
       "C:\\WORK\\ED.EXE"},
      {"a directory with its own drive and drive byte 00h", 0x00, "c:\\slbbs", "slbbs.com",
       "c:\\slbbs", "c:\\slbbs\\slbbs.com"},
      {"a directory's own drive wins over the drive byte", 'D', "E:\\WORK", "ED.EXE", "E:\\WORK",
       "E:\\WORK\\ED.EXE"},
  };
  // The drive map is empty, and the cases expect C as the current drive whenever the image names
  // no drive.
  DriveMap drives({});
  for (const DosNameCase& c : cases) {
    dvpfile::ProgramInfo info;
    info.drive = c.drive;
    info.directory = c.directory;
    info.program = c.program;
    // A drive that is part of the directory wins over the drive byte. An empty directory gives the
    // drive alone, such as "D:".
    EXPECT_EQ(ApplicationDirectory(drives, info), c.applicationDirectory) << c.why;
    EXPECT_EQ(DosProgramName(drives, info), c.dosName) << c.why;
  }
}

// A name counts as a path when it has a drive prefix with a colon, or a slash or backslash
// anywhere; a bare file name does not.
TEST(NamedByPath, ADriveOrASlashOfEitherKindMakesAPath) {
  EXPECT_FALSE(NamedByPath("ls"));
  EXPECT_FALSE(NamedByPath("ED.EXE"));
  EXPECT_TRUE(NamedByPath("C:ls"));
  EXPECT_TRUE(NamedByPath("C:\\bin\\ls"));
  EXPECT_TRUE(NamedByPath("bin/ls"));
  EXPECT_TRUE(NamedByPath("\\ls"));
}

}  // namespace
}  // namespace desk
