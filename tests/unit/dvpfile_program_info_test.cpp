// What a start takes from an image: the fields inside it, close on exit, DOS program names.
#include <gtest/gtest.h>

#include <string>

#include "dvp_image_builder.h"
#include "dvpfile/program_info.h"

namespace dvpfile {
namespace {

using dvp_test::Fields;

// Title, program, drive, directory and parameters, in the order the cases below compare them.
const Fields kEditor = {"Editor", "C:\\BIN\\ED", 'D', "\\WORK", "-x ?"};

TEST(ProgramInfo, FieldsInsideTheImageAreReadAndTheRestIsEmpty) {
  struct Case {
    std::size_t size;
    const char* title;
    const char* program;
    std::uint8_t drive;
    const char* directory;
    const char* parameters;
  };
  // The image is cut at size, and each field keeps only its bytes before the cut. At A7h, params
  // (from A5h) keeps "-x"; at 68h, dir (from 65h) keeps "\WO"; at 64h the drive itself is cut,
  // giving 0; at 5, the title (from 02h) keeps "Edi". 512 bytes read as 416.
  const Case cases[] = {
      {416, "Editor", "C:\\BIN\\ED", 'D', "\\WORK", "-x ?"},
      {512, "Editor", "C:\\BIN\\ED", 'D', "\\WORK", "-x ?"},
      {0xA7, "Editor", "C:\\BIN\\ED", 'D', "\\WORK", "-x"},
      {0xA5, "Editor", "C:\\BIN\\ED", 'D', "\\WORK", ""},
      {0x68, "Editor", "C:\\BIN\\ED", 'D', "\\WO", ""},
      {0x65, "Editor", "C:\\BIN\\ED", 'D', "", ""},
      {0x64, "Editor", "C:\\BIN\\ED", 0, "", ""},
      {0x28, "Editor", "C:\\B", 0, "", ""},
      {0x05, "Edi", "", 0, "", ""},
      {0, "", "", 0, "", ""},
  };
  for (const Case& c : cases) {
    ProgramInfo info = ReadProgramInfo(dvp_test::ImageOf(kEditor, c.size));
    EXPECT_EQ(info.title, c.title) << c.size;
    EXPECT_EQ(info.program, c.program) << c.size;
    EXPECT_EQ(info.drive, c.drive) << c.size;
    EXPECT_EQ(info.directory, c.directory) << c.size;
    EXPECT_EQ(info.parameters, c.parameters) << c.size;
    EXPECT_FALSE(info.closeOnExit) << c.size;
  }
}

TEST(ProgramInfo, DesqviewOnesTitleEndsAtItsZero) {
  // In a 1.x image the title is a zero followed by blanks, and reading stops at that zero, so no
  // blanks follow "Sample".
  ProgramInfo info = ReadProgramInfo(
      dvp_test::ImageOf({"Sample", "sample.exe", '\0', "", ""}, dvp_test::kDesqview1));
  EXPECT_EQ(info.title, "Sample");
  EXPECT_EQ(info.program, "sample.exe");
  EXPECT_EQ(info.directory, "");
}

TEST(ProgramInfo, FullFieldsStopAtTheirSize) {
  // Every text fills its field with no zero, so each read stops at the field's size: 30 bytes for
  // the title and 64 for each of the others.
  Fields full = {std::string(30, 'T'), std::string(64, 'P'), 'C', std::string(64, 'D'),
                 std::string(64, 'A')};
  ProgramInfo info = ReadProgramInfo(dvp_test::ImageOf(full));
  EXPECT_EQ(info.title, std::string(30, 'T'));
  EXPECT_EQ(info.program, std::string(64, 'P'));
  EXPECT_EQ(info.drive, 'C');
  EXPECT_EQ(info.directory, std::string(64, 'D'));
  EXPECT_EQ(info.parameters, std::string(64, 'A'));
}

// DESQview's three answers: yes (17Ch), no, and if-program (flags 4 bit 7), where the program
// named is the first word of the program field.
TEST(ProgramInfo, CloseOnExitIsItsByteOrFlags4Bit7ForAComOrExeProgram) {
  struct Case {
    const char* program;
    std::uint8_t closeByte;  // 17Ch
    std::uint8_t flags4;     // 18Bh
    std::size_t size;
    bool closes;
  };
  // Only the first word counts, after any leading blanks: "run.bat WP.EXE" names run.bat and does
  // not close. A 394-byte file ends before 18Bh, while 382 still holds 17Ch; at 380 bytes, 17Ch
  // itself is cut off.
  const Case cases[] = {
      {"C:\\BIN\\LS", 0x00, 0x00, 416, false},
      {"C:\\BIN\\LS", 0x01, 0x00, 416, true},
      {"C:\\BIN\\LS", 0xFF, 0x00, 416, true},   // any nonzero byte
      {"C:\\BIN\\LS", 0x00, 0x80, 416, false},  // bit 7 alone: no .COM or .EXE named
      {"C:\\WP\\WP.EXE", 0x00, 0x80, 416, true},
      {"wp.com", 0x00, 0x80, 416, true},  // letter case ignored
      {"GO.BAT", 0x00, 0x80, 416, false},
      {"WP.EXE", 0x00, 0x7F, 416, false},                 // every other bit of flags 4
      {"WP.EXE", 0x00, 0x80, 394, false},                 // flags 4 lies past the 2.0 part
      {"WP.EXE", 0x01, 0x00, 382, true},                  // the 1.2 part holds 17Ch
      {"WP.EXE", 0x01, 0x00, 380, false},                 // the file ends before 17Ch
      {"sample.exe sampdoc.doc", 0x00, 0x80, 416, true},  // a command line names sample.exe
      {"  C:\\4DOS.COM /S:E", 0x00, 0x80, 416, true},
      {"prompt $p$g", 0x00, 0x80, 416, false},  // COMMAND.COM's own command
      {"dosserv", 0x00, 0x80, 416, false},
      {"run.bat WP.EXE", 0x00, 0x80, 416, false},
      {"prompt $p$g", 0x01, 0x80, 416, true},
  };
  for (const Case& c : cases) {
    Image image = dvp_test::ImageOf({"T", c.program, ' ', "", ""});
    image[0x17C] = c.closeByte;
    image[0x18B] = c.flags4;
    // The bytes are set at 416 bytes and then cut, so a shorter size drops 17Ch or 18Bh from the
    // file.
    image.resize(c.size);
    EXPECT_EQ(ClosesOnExit(image), c.closes)
        << c.program << " " << int(c.closeByte) << " " << int(c.flags4) << " " << c.size;
    EXPECT_EQ(ReadProgramInfo(image).closeOnExit, c.closes) << c.program;
  }
}

TEST(ProgramInfo, DosProgramsEndInComExeOrBatInAnyLetterCase) {
  struct Case {
    const char* name;
    bool dos, comOrExe;
  };
  // Only the ending is checked, in any letter case: ".EXE" passes, while "EXE" (no dot) and
  // "WP.EXE.TXT" fail. .BAT counts as DOS but not as .COM or .EXE.
  const Case cases[] = {
      {"C:\\WP\\WP.EXE", true, true}, {"wp.exe", true, true},
      {"CMD.Com", true, true},        {"GO.BAT", true, false},
      {"go.bat", true, false},        {"/usr/bin/top", false, false},
      {"EXE", false, false},          {".EXE", true, true},
      {"WP.EXE.TXT", false, false},   {"", false, false},
      {"WP.EX", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsDosProgramName(c.name), c.dos) << c.name;
    EXPECT_EQ(IsComOrExeName(c.name), c.comOrExe) << c.name;
  }
}

}  // namespace
}  // namespace dvpfile
