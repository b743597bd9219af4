// The launch: the drive, directory and parameter rules over an image, and the launch itself
// over files served by the fake DOS.
#include "menu/launch.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "dvapi/gateway.h"
#include "dvapi/stream_buffer.h"
#include "fake_dv.h"
#include "menu/dvp_image.h"
#include "menu/launch_rules.h"
#include "menu_model_builder.h"

namespace {

using fakes::B;
using fakes::Bytes;
using fakes::Call;
using fakes::DosFile;
using fakes::FakeDv;
using menu_model_builder::AddItem;
using menu_model_builder::ResetMenuModel;
using menu_model_builder::Set;

// The error boxes must carry this handle's high half, 0x2A00, in DX.
const ObjectHandle OwnWindowHandle = 0x2A000010;

// A view over the string's own bytes, so the string must outlive it.
TextView T(const std::string& text) {
  return TextView{text.data(), uint16_t(text.size())};
}

// The zero-ended text at offset of an image.
std::string Field(const uint8_t* image, uint16_t offset) {
  // Reads up to the first zero byte, so the field must end with a zero inside the image.
  return std::string(reinterpret_cast<const char*>(image + offset));
}

TEST(LaunchRules, DriveAndDirectory) {
  struct Case {
    uint8_t drive;          // byte 64h of the file
    std::string directory;  // from 65h in the file
    std::string path;
    std::string current;
    char expectedDrive;
    std::string expectedDirectory;
  } cases[] = {
      {' ', "", "D:\\APPS\\WP", "E:\\DV", 'D', "\\APPS\\WP"},
      {' ', "", "d:\\apps", "E:\\DV", 'd', "\\apps"},
      {' ', "", "D:", "E:\\DV", 'D', "\\DV"},
      {' ', "", "", "E:\\DV", 'E', "\\DV"},
      {' ', "", "\\APPS\\WP", "E:\\DV", 'E', "\\APPS\\WP"},  // no drive: a whole directory
      {' ', "", "WP", "E:\\DV", 'E', "WP"},
      {' ', "", "\\", "E:\\DV", 'E', "\\"},
      {' ', "", "D:WP", "E:\\DV", 'D', "WP"},
      {' ', "", "", "E:\\", 'E', "\\"},
      {'C', "\\OWN", "D:\\APPS", "E:\\DV", 'C', "\\OWN"},  // the file gives both
      {' ', "\\OWN", "D:\\APPS", "E:\\DV", 'D', "\\OWN"},  // only the drive is open
      {'C', "", "D:\\APPS", "E:\\DV", 'C', "\\APPS"},      // only the directory is open
      {0, "", "", "E:\\DV", 0, "\\DV"},                    // a zero drive byte is not open
  };
  for (const Case& c : cases) {
    // Zeroed for each case, so no earlier case leaves bytes behind.
    uint8_t image[DvpSize] = {};
    image[DvpDriveOffset] = c.drive;
    // size() + 1 copies the terminator as well, which makes an empty directory a single zero byte.
    std::memcpy(image + DvpDirectoryOffset, c.directory.c_str(), c.directory.size() + 1);
    // Drive and directory are filled by two separate calls from the same path and current
    // directory, and either can be changed without the other.
    FillDrive(image, T(c.path), T(c.current));
    FillDirectory(image, T(c.path), T(c.current));
    EXPECT_EQ(char(image[DvpDriveOffset]), c.expectedDrive) << c.path;
    EXPECT_EQ(Field(image, DvpDirectoryOffset), c.expectedDirectory) << c.path;
  }
}

// The directory runs from 65h to A4h, 64 bytes, which hold 63 characters and their zero. "D:\" +
// 60 gives "\" + 60 = 61 characters, and the other two cases reach 63.
TEST(LaunchRules, LongestDirectoriesEndAtA4) {
  struct Case {
    std::string path;
    std::string current;
    size_t length;
  } cases[] = {{"D:\\" + std::string(60, 'p'), "E:\\DV", 61},
               {"\\" + std::string(62, 'p'), "E:\\DV", 63},
               {"", "E:\\" + std::string(62, 'c'), 63}};
  for (const Case& c : cases) {
    uint8_t image[DvpSize];
    // The 0xEE fill shows any write that goes past the field.
    std::memset(image, 0xEE, sizeof image);
    // Makes the directory field open. The rest keeps the 0xEE marker.
    image[DvpDirectoryOffset] = 0;
    FillDirectory(image, T(c.path), T(c.current));
    EXPECT_EQ(Field(image, DvpDirectoryOffset).size(), c.length) << c.path;
    // A5h starts the parameters field, which must stay untouched.
    EXPECT_EQ(image[0xA5], 0xEE) << c.path;
  }
}

TEST(LaunchRules, ParametersEndAtE4) {
  uint8_t image[DvpSize];
  std::memset(image, 0xEE, sizeof image);
  std::string parm(63, 'x');
  // 63 characters plus the zero end at E4h, so E5h keeps its marker.
  FillParameters(image, T(parm));
  EXPECT_EQ(Field(image, DvpParametersOffset), parm);
  EXPECT_EQ(image[0xE5], 0xEE);
}

TEST(LaunchRules, Parameters) {
  struct Case {
    std::string field;  // from A5h in the file
    std::string parm;
    bool asks;
    bool prompts;
    std::string expected;
  } cases[] = {
      {"?", "-x file", true, false, "-x file"},
      {"?", "", true, false, ""},
      {"?", "?", true, true, "?"},
      {"??", "-x", false, false, "??"},
      {"?a", "-x", false, false, "?a"},
      {"abc", "-x", false, false, "abc"},
      {"", "-x", false, false, ""},
  };
  for (const Case& c : cases) {
    uint8_t image[DvpSize] = {};
    std::memcpy(image + DvpParametersOffset, c.field.c_str(), c.field.size() + 1);
    EXPECT_EQ(AsksForParameters(image), c.asks) << c.field;
    if (!c.asks) continue;
    EXPECT_EQ(PromptsForParameters(T(c.parm)), c.prompts) << c.parm;
    if (!c.prompts) FillParameters(image, T(c.parm));
    EXPECT_EQ(Field(image, DvpParametersOffset), c.expected) << c.parm;
  }
}

// An image of size bytes with a blank drive, an open directory and parameters field.
std::string Image(size_t size, const std::string& parameters = "") {
  std::string image(size, '\x11');
  if (size > 0x64) image[0x64] = ' ';
  if (size > 0x65) image[0x65] = 0;
  if (size > 0xA5) {
    // Copies the terminator too, so the parameters field ends inside the image.
    std::memcpy(&image[0xA5], parameters.c_str(), parameters.size() + 1);
  }
  return image;
}

class Launch : public ::testing::Test {
 protected:
  // Item 1, WP, has a DVP with a directory. Item 2, CA, has a bare name.
  void SetUp() override {
    InitStreamBuffer();
    DvRegisters = Registers{};
    ResetMenuModel("Tools");
    AddItem("WP", "Word processor", "C:\\DV\\WP.DVP");
    AddItem("CA", "Calculator", "CALC.DVP");
  }
  // Both helpers pick the recorded calls by API number.
  std::vector<Call> Starts() const { return dv.RegisterCalls(dv_api::kCallStartApplication); }
  std::vector<Call> Boxes() const { return dv.RegisterCalls(dv_api::kCallErrorBox); }
  FakeDv dv;
};

// The "?" field takes PARM "-q", and the path fills both the drive and the directory. BX carries
// the 416 bytes read. Bytes 0 and 415 keep 0x11, which shows that nothing outside the fields
// changes.
TEST_F(Launch, StartsTheImageWithItsFieldsFilledAndTheCountRead) {
  Set(MenuModel.Items[1].Path, "D:\\APPS\\WP");
  Set(MenuModel.Items[1].Parm, "-q");
  dv.files["C:\\DV\\WP.DVP"] = DosFile{Image(416, "?")};
  LaunchSelectedItem(1, OwnWindowHandle);
  ASSERT_EQ(Starts().size(), 1u);
  const Bytes image = Starts()[0].data;
  ASSERT_EQ(image.size(), 416u);
  EXPECT_EQ(Starts()[0].in.BX, 416);
  EXPECT_EQ(image[0x64], 'D');
  EXPECT_EQ(Field(image.data(), 0x65), "\\APPS\\WP");
  EXPECT_EQ(Field(image.data(), 0xA5), "-q");
  EXPECT_EQ(image[0x00], 0x11);
  EXPECT_EQ(image[415], 0x11);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(Launch, OpensTheFileForReadingOnlyAndReadsAtMost512) {
  dv.files["C:\\DV\\WP.DVP"] = DosFile{Image(416)};
  LaunchSelectedItem(1, OwnWindowHandle);
  // DOS function 3Dh opens with AL=0, read only. Function 3Fh asks for at most 512 bytes. Function
  // 3Eh closes once.
  std::vector<Call> opens = dv.DosCalls(0x3D);
  ASSERT_EQ(opens.size(), 1u);
  EXPECT_EQ(opens[0].data, B("C:\\DV\\WP.DVP"));
  EXPECT_EQ(opens[0].in.AL, 0);
  std::vector<Call> reads = dv.DosCalls(0x3F);
  ASSERT_EQ(reads.size(), 1u);
  EXPECT_EQ(reads[0].in.CX, 512);
  EXPECT_EQ(dv.DosCalls(0x3E).size(), 1u);
}

TEST_F(Launch, AReadOnlyFileStarts) {
  // The true marks the file read only. Because the open asks only for reading, the file still
  // starts.
  dv.files["C:\\DV\\WP.DVP"] = DosFile{Image(416), true};
  LaunchSelectedItem(1, OwnWindowHandle);
  EXPECT_EQ(Starts().size(), 1u);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(Launch, OnlyTheFirst512BytesGoToDesqview) {
  dv.files["C:\\DV\\WP.DVP"] = DosFile{Image(700)};
  LaunchSelectedItem(1, OwnWindowHandle);
  ASSERT_EQ(Starts().size(), 1u);
  // A 700-byte file is cut to the 512 bytes that one read asks for.
  EXPECT_EQ(Starts()[0].in.BX, 512);
  EXPECT_EQ(Starts()[0].data.size(), 512u);
}

TEST_F(Launch, AShortFileSendsOnlyWhatWasRead) {
  // 0x40 bytes end before the drive field at 64h, so nothing is filled and BX is 0x40.
  dv.files["CALC.DVP"] = DosFile{std::string(0x40, '\x22')};
  LaunchSelectedItem(2, OwnWindowHandle);
  ASSERT_EQ(Starts().size(), 1u);
  EXPECT_EQ(Starts()[0].in.BX, 0x40);
  EXPECT_EQ(Starts()[0].data, Bytes(0x40, 0x22));
}

TEST_F(Launch, FailuresAreShownWithTheFileNameAndTheMenuStaysUp) {
  struct Case {
    bool exists;
    uint16_t readError;
    uint16_t startSegment;
    std::string message;
  } cases[] = {
      {false, 0, 0x3000, " Unable to open DESQview Program Information File\r\n C:\\DV\\WP.DVP"},
      {true, 0x001E, 0x3000,
       " Unable to read DESQview Program Information File\r\n C:\\DV\\WP.DVP"},
      {true, 0, 0x0000, " Unable to start DESQview Program Information File\r\n C:\\DV\\WP.DVP"},
  };
  for (const Case& c : cases) {
    // Recorded calls and files are cleared between cases, so each case sees only its own.
    dv.calls.clear();
    dv.files.clear();
    if (c.exists) dv.files["C:\\DV\\WP.DVP"] = DosFile{Image(416), false, c.readError};
    dv.startSegment = c.startSegment;
    LaunchSelectedItem(1, OwnWindowHandle);  // returns: the failure is not fatal
    ASSERT_EQ(Boxes().size(), 1u) << c.message;
    const Call box = Boxes()[0];
    EXPECT_EQ(box.data, B(c.message));
    EXPECT_EQ(box.in.CL, 2);
    EXPECT_EQ(box.in.CH, 59);
    EXPECT_EQ(box.in.BH, 0xC0);
    EXPECT_EQ(box.in.DX, 0x2A00);
    // Only the cases where the open succeeds have a file to close.
    EXPECT_EQ(dv.DosCalls(0x3E).size(), c.exists ? 1u : 0u) << "an opened file is closed";
    // Only the third case reaches the start call.
    EXPECT_EQ(Starts().size(), c.startSegment == 0 ? 1u : 0u);
  }
}

TEST_F(Launch, AFailedCloseIsAnIoErrorStop) {
  DosFile file{Image(416)};
  file.closeError = 6;
  dv.files["C:\\DV\\WP.DVP"] = file;
  // The failed close ends the run with the DOS error 6 as its code. It comes before any start.
  EXPECT_EQ(fakes::ExitCodeOf([] { LaunchSelectedItem(1, OwnWindowHandle); }), 6);
  EXPECT_TRUE(Starts().empty());
}

TEST_F(Launch, TheCurrentDirectoryIsAskedEvenWhenThePathGivesAll) {
  Set(MenuModel.Items[1].Path, "D:\\APPS");
  dv.files["C:\\DV\\WP.DVP"] = DosFile{Image(416)};
  LaunchSelectedItem(1, OwnWindowHandle);
  // Function 47h is called even though the path gives both the drive and the directory.
  EXPECT_EQ(dv.DosCalls(0x47).size(), 1u);
}

TEST_F(Launch, TheCurrentDirectoryFillsAnEmptyPath) {
  // Drive 2 gives the letter 'C'. The returned path has no leading backslash, and the directory
  // field adds one.
  dv.currentDrive = 2;
  dv.currentPath = "USERS\\ME";
  dv.files["C:\\DV\\WP.DVP"] = DosFile{Image(416)};
  LaunchSelectedItem(1, OwnWindowHandle);
  ASSERT_EQ(Starts().size(), 1u);
  EXPECT_EQ(Starts()[0].data[0x64], 'C');
  EXPECT_EQ(Field(Starts()[0].data.data(), 0x65), "\\USERS\\ME");
}

TEST_F(Launch, APromptedItemStartsWithTheAnswer) {
  Set(MenuModel.Items[1].Parm, "?");
  dv.files["C:\\DV\\WP.DVP"] = DosFile{Image(416, "?")};
  // The queued text is the answer typed at the prompt, and it replaces the "?" in the parameters
  // field.
  dv.reads.push_back("report.txt");
  LaunchSelectedItem(1, OwnWindowHandle);
  ASSERT_EQ(Starts().size(), 1u);
  EXPECT_EQ(Field(Starts()[0].data.data(), 0xA5), "report.txt");
}

TEST_F(Launch, ACancelledPromptStartsNothingAndShowsNothing) {
  Set(MenuModel.Items[1].Parm, "?");
  dv.files["C:\\DV\\WP.DVP"] = DosFile{Image(416, "?")};
  dv.reads.push_back("report.txt");
  // A status of 0x1B ends the prompt as cancelled. The launch then returns with neither a start
  // nor a box.
  dv.statuses.push_back(0x1B);
  LaunchSelectedItem(1, OwnWindowHandle);
  EXPECT_TRUE(Starts().empty());
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(Launch, NoPromptWhenTheFileGivesItsOwnParameters) {
  Set(MenuModel.Items[1].Parm, "?");
  dv.files["C:\\DV\\WP.DVP"] = DosFile{Image(416, "??")};
  LaunchSelectedItem(1, OwnWindowHandle);
  EXPECT_EQ(dv.Messages().size(), 0u);
  ASSERT_EQ(Starts().size(), 1u);
  EXPECT_EQ(Field(Starts()[0].data.data(), 0xA5), "??");
}

TEST_F(Launch, ASelectionOutsideTheItemsLaunchesNothing) {
  // Only items 1 and 2 exist. Every other number, including 0 and negatives, makes no DV or DOS
  // call at all.
  for (int16_t item : {int16_t(-1), int16_t(0), int16_t(3), int16_t(21), int16_t(254)}) {
    LaunchSelectedItem(item, OwnWindowHandle);
    EXPECT_TRUE(dv.calls.empty()) << item;
  }
}

TEST_F(Launch, BytesBehindAShortFileAreTheSameOnEveryRun) {
  // A file that ends before the parameters field never asks for a prompt, whatever the stack
  // held before.
  Set(MenuModel.Items[2].Parm, "?");
  dv.files["CALC.DVP"] = DosFile{std::string(0x40, '\x22')};
  LaunchSelectedItem(2, OwnWindowHandle);
  // The second run must match the first even though it starts on whatever the first run left.
  LaunchSelectedItem(2, OwnWindowHandle);
  EXPECT_EQ(dv.Messages().size(), 0u);
  EXPECT_EQ(Starts().size(), 2u);
}

}  // namespace
