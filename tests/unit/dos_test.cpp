// DOS services: files of bytes, the current directory, standard output and the end of the process.
#include <gtest/gtest.h>

#include <string>

#include "dos/console.h"
#include "dos/current_directory.h"
#include "dos/dos_file.h"
#include "dos/process.h"
#include "fake_dv.h"

namespace {

using fakes::ExitCodeOf;
using fakes::FakeDv;

// Builds a std::string from the ShortString's stored length, not from a terminating zero.
std::string Text(const ShortString<65>& text) {
  return std::string(text.chars, text.length);
}

class DosFile : public ::testing::Test {
 protected:
  // Sets the fake's onlyDos flag before any call; the fixture owns the fake, so each test starts
  // with no files and no recorded calls.
  DosFile() { dos.onlyDos = true; }
  FakeDv dos;
};

// The first handle handed out is 5, and the open mode for both reading and writing arrives in the
// call as 2.
TEST_F(DosFile, OpenPassesTheNameZeroEndedAndTheMode) {
  dos.files["C:\\DV\\WP.DVP"].data = "";
  uint16_t handle = 0;
  EXPECT_EQ(OpenFile(View("C:\\DV\\WP.DVP"), dos_api::kOpenForBoth, handle), 0);
  EXPECT_EQ(handle, 5);
  ASSERT_EQ(dos.Opens().size(), 1u);
  EXPECT_EQ(dos.Opens()[0].name, "C:\\DV\\WP.DVP");
  EXPECT_EQ(dos.Opens()[0].mode, 2);
}

// A missing file gives DOS code 2, and the handle keeps its old 77, so a caller must check the
// result before using it.
TEST_F(DosFile, OpenFailureReturnsTheDosCodeAndLeavesTheHandle) {
  uint16_t handle = 77;
  EXPECT_EQ(OpenFile(View("NOSUCH.DVP"), dos_api::kOpenForReading, handle), 2);
  EXPECT_EQ(handle, 77);
}

// A 70-character name reaches DOS as its first 63 characters only.
TEST_F(DosFile, OpenCutsTheNameTo63Characters) {
  std::string name(70, 'N');
  uint16_t handle = 0;
  OpenFile(TextView{name.data(), uint16_t(name.size())}, dos_api::kOpenForReading, handle);
  ASSERT_EQ(dos.Opens().size(), 1u);
  EXPECT_EQ(dos.Opens()[0].name, std::string(63, 'N'));
}

// A read reports how many bytes came. Six bytes asked for 4 and then 8 give 4 and then 2, and a
// third read gives 0, still with result 0: the end of the file is not an error.
TEST_F(DosFile, ReadGivesTheCountReadUpToTheEnd) {
  dos.files["A.DVP"].data = "abcdef";
  uint16_t handle = 0;
  ASSERT_EQ(OpenFile(View("A.DVP"), dos_api::kOpenForReading, handle), 0);
  char buffer[8] = {};
  uint16_t countRead = 99;
  EXPECT_EQ(ReadFile(handle, buffer, 4, countRead), 0);
  EXPECT_EQ(countRead, 4);
  EXPECT_EQ(std::string(buffer, 4), "abcd");
  EXPECT_EQ(ReadFile(handle, buffer, 8, countRead), 0);
  EXPECT_EQ(countRead, 2);
  EXPECT_EQ(std::string(buffer, 2), "ef");
  EXPECT_EQ(ReadFile(handle, buffer, 8, countRead), 0);
  EXPECT_EQ(countRead, 0);
  EXPECT_EQ(CloseFile(handle), 0);
}

TEST_F(DosFile, ReadAndCloseFailuresReturnTheDosCode) {
  dos.files["A.DVP"].data = "abc";
  uint16_t handle = 0;
  ASSERT_EQ(OpenFile(View("A.DVP"), dos_api::kOpenForReading, handle), 0);
  dos.files["A.DVP"].readError = 5;
  char buffer[4];
  uint16_t countRead = 99;
  // The injected DOS code 5 comes back unchanged, and countRead is set to 0 rather than left at
  // 99.
  EXPECT_EQ(ReadFile(handle, buffer, 4, countRead), 5);
  EXPECT_EQ(countRead, 0);
  // Closing a handle that was never opened gives code 6.
  EXPECT_EQ(CloseFile(1234), 6);
}

struct DirectoryCase {
  uint8_t drive;
  std::string path;
  std::string expected;
};

// The drive counts from 0 for A, so 4 gives E and 2 gives C. An empty path leaves just the root
// backslash.
TEST(CurrentDirectory, IsDriveLetterColonBackslashAndPath) {
  const DirectoryCase cases[] = {
      {4, "DV", "E:\\DV"},
      {2, "", "C:\\"},
      {0, "APPS\\WP", "A:\\APPS\\WP"},
      // 63 characters of path make 66: the last one is cut.
      {2, std::string(63, 'P'), "C:\\" + std::string(62, 'P')},
  };
  // Each case builds its own fake, so drive and path never carry over between cases.
  for (const DirectoryCase& c : cases) {
    FakeDv dos;
    dos.onlyDos = true;
    dos.currentDrive = c.drive;
    dos.currentPath = c.path;
    ShortString<65> directory;
    GetCurrentDirectory(directory);
    EXPECT_EQ(Text(directory), c.expected) << "path " << c.path;
  }
}

class Console : public ::testing::Test {
 protected:
  Console() { dos.onlyDos = true; }
  FakeDv dos;
};

// Text and CR LF go out in a single DOS write, so a line is never split across calls.
TEST_F(Console, WriteLineWritesTextAndLineEndInOneCall) {
  WriteLine(View("SKIPJACK Version 1.2"));
  EXPECT_EQ(dos.standardOutput, "SKIPJACK Version 1.2\r\n");
  EXPECT_EQ(dos.Writes(1).size(), 1u);
}

// A failed write does not return: the process stops with the DOS code as its exit code and a
// message on standard error.
TEST_F(Console, FailedWriteIsAnIoErrorStopWithTheDosCode) {
  dos.writeError = 5;
  EXPECT_EQ(ExitCodeOf([] { WriteLine(View("SKIPJACK Version 1.2")); }), 5);
  EXPECT_EQ(dos.standardError, "I/O error 5, program stopped.\r\n");
}

// When fewer bytes are written than asked, the stop uses 1Dh, which the message prints in decimal
// as 29.
TEST_F(Console, ShortWriteIsAnIoErrorStopAsWriteFault) {
  dos.shortWrite = true;
  EXPECT_EQ(ExitCodeOf([] { WriteLine(View("SKIPJACK Version 1.2")); }), 0x1D);
  EXPECT_EQ(dos.standardError, "I/O error 29, program stopped.\r\n");
}

TEST(Process, ExitProcessEndsWithTheCode) {
  FakeDv dos;
  dos.onlyDos = true;
  EXPECT_EQ(ExitCodeOf([] { ExitProcess(3); }), 3);
  EXPECT_EQ(ExitCodeOf([] { ExitProcess(0); }), 0);
}

// The stop's message goes to standard error only; standard output stays empty.
TEST(Process, IoErrorStopReportsOnStandardErrorAndEndsWithTheNumber) {
  FakeDv dos;
  dos.onlyDos = true;
  EXPECT_EQ(ExitCodeOf([] { IoErrorStop(103); }), 103);
  EXPECT_EQ(dos.standardError, "I/O error 103, program stopped.\r\n");
  EXPECT_EQ(dos.standardOutput, "");
}

}  // namespace
