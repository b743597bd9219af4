// dvp's fields: the bytes of a new file, changes that keep the rest, the limits, the show text.
#include "tools/dvp_fields.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dvp {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Copies count bytes from offset into a string, embedded zeros included, so a field compares
// directly with a literal plus Zeros; offset plus count must stay within the image.
std::string At(const Bytes& image, std::size_t offset, std::size_t count) {
  return std::string(image.begin() + long(offset), image.begin() + long(offset + count));
}

std::string Zeros(std::size_t count) {
  return std::string(count, '\0');
}

// Starting from EmptyImage, the 30-byte title at 02h is padded with blanks ("List a folder" is 13,
// leaving 17), while program, directory and parameters at 24h, 65h and A5h take 64 bytes each,
// padded with zeros; the image stays 416 bytes.
TEST(DvpFields, ANewFileIsZerosButTheBlankPaddedTitleTheTextsAndTheDrive) {
  Bytes image = EmptyImage();
  FieldChanges changes;
  changes.title = "List a folder";
  changes.program = "C:\\bin\\ls";
  changes.drive = 'D';
  changes.directory = "\\tmp";
  changes.parameters = "?";
  ApplyChanges(image, changes);
  ASSERT_EQ(image.size(), 416u);
  EXPECT_EQ(At(image, 0x00, 2), Zeros(2));
  EXPECT_EQ(At(image, 0x02, 30), "List a folder" + std::string(17, ' '));
  EXPECT_EQ(At(image, 0x20, 4), Zeros(4));
  EXPECT_EQ(At(image, 0x24, 64), "C:\\bin\\ls" + Zeros(55));
  EXPECT_EQ(At(image, 0x64, 1), "D");
  EXPECT_EQ(At(image, 0x65, 64), "\\tmp" + Zeros(60));
  EXPECT_EQ(At(image, 0xA5, 64), "?" + Zeros(63));
  EXPECT_EQ(At(image, 0xE5, 416 - 0xE5), Zeros(416 - 0xE5));
}

// The blank drive byte is what ShowText later reports as "drive: none" when no drive was set.
TEST(DvpFields, AnEmptyImageHasABlankTitleAndNoDrive) {
  Bytes image = EmptyImage();
  EXPECT_EQ(At(image, 0x02, 30), std::string(30, ' '));
  EXPECT_EQ(At(image, 0x64, 1), " ");
}

// Filling with i*7+1 gives neighbouring bytes different values, so a write that strayed outside
// the drive byte at 64h or the parameters field A5h..E4h would fail the loop below.
TEST(DvpFields, AChangeRewritesItsWholeFieldAndKeepsEveryOtherByte) {
  Bytes image(512);
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = std::uint8_t(i * 7 + 1);
  Bytes before = image;
  FieldChanges changes;
  changes.parameters = "-l";
  changes.drive = kNoDrive;
  ApplyChanges(image, changes);
  ASSERT_EQ(image.size(), 512u);
  EXPECT_EQ(At(image, 0xA5, 64), "-l" + Zeros(62));
  EXPECT_EQ(At(image, 0x64, 1), " ");
  for (std::size_t i = 0; i < image.size(); ++i) {
    if (i == 0x64 || (i >= 0xA5 && i < 0xE5)) continue;
    EXPECT_EQ(image[i], before[i]) << "byte " << i;
  }
}

// The title ends at 02h+30 = 20h, inside the 30h-byte image, so the size holds; the directory ends
// at 65h+64 = A5h, so the image grows to exactly A5h.
TEST(DvpFields, AShortImageGrowsOnlyToTheEndOfTheFieldWritten) {
  Bytes image(0x30, 'x');
  FieldChanges title;
  title.title = "T";
  ApplyChanges(image, title);
  EXPECT_EQ(image.size(), 0x30u);
  FieldChanges directory;
  directory.directory = "\\a";
  ApplyChanges(image, directory);
  EXPECT_EQ(image.size(), 0xA5u);
  // The first 12 program bytes, 24h..2Fh, were in the image before it grew and keep their 'x'.
  EXPECT_EQ(At(image, 0x24, 12), "xxxxxxxxxxxx");
  // Bytes added by the growth, from 30h up to the directory at 65h, are zeros.
  EXPECT_EQ(At(image, 0x30, 0x65 - 0x30), Zeros(0x65 - 0x30));
  EXPECT_EQ(At(image, 0x65, 3), "\\a" + Zeros(1));
}

struct LimitCase {
  const char* name;
  FieldChanges changes;
  const char* error;  // "" when the changes fit
};

// Takes a pointer to member, so one helper sets any one of the optional text fields.
FieldChanges With(std::optional<std::string> FieldChanges::*field, std::string value) {
  FieldChanges changes;
  changes.*field = std::move(value);
  return changes;
}

FieldChanges WithDrive(char drive) {
  FieldChanges changes;
  changes.drive = drive;
  return changes;
}

TEST(DvpFields, EachFieldHasItsRoomAndTheDirectoryNoDrive) {
  // The title may fill all 30 bytes, but the other texts only 63 of their 64; a directory starting
  // with a drive, or a drive that is not a letter, is refused, and a lowercase letter is accepted.
  const LimitCase cases[] = {
      {"title of 30", With(&FieldChanges::title, std::string(30, 'a')), ""},
      {"title of 31", With(&FieldChanges::title, std::string(31, 'a')),
       "--title is longer than 30 characters"},
      {"program of 63", With(&FieldChanges::program, std::string(63, 'a')), ""},
      {"program of 64", With(&FieldChanges::program, std::string(64, 'a')),
       "--program is longer than 63 characters"},
      {"directory of 64", With(&FieldChanges::directory, std::string(64, 'a')),
       "--dir is longer than 63 characters"},
      {"parameters of 64", With(&FieldChanges::parameters, std::string(64, 'a')),
       "--params is longer than 63 characters"},
      {"directory with drive", With(&FieldChanges::directory, "C:\\work"),
       "--dir takes the directory without its drive (give the drive with --drive)"},
      {"drive letter", WithDrive('e'), ""},
      {"no drive", WithDrive(kNoDrive), ""},
      {"drive digit", WithDrive('1'), "--drive takes one letter, or none"},
  };
  for (const LimitCase& c : cases) {
    std::string error;
    // CheckChanges must return true exactly when the case expects no error, and otherwise leave
    // the message in error.
    EXPECT_EQ(CheckChanges(c.changes, error), c.error[0] == '\0') << c.name;
    EXPECT_EQ(error, c.error) << c.name;
  }
}

TEST(DvpFields, ShowNamesTheFileAndGivesEachFieldOnALine) {
  Bytes image = EmptyImage();
  FieldChanges changes;
  changes.title = "List a folder";
  changes.program = "C:\\bin\\ls";
  changes.parameters = "?";
  ApplyChanges(image, changes);
  EXPECT_EQ(ShowText("LIST.DVP", image),
            "file: LIST.DVP\n"
            "length: 416 bytes\n"
            "title: \"List a folder\"\n"
            "program: \"C:\\bin\\ls\"\n"
            "drive: none\n"
            "directory: none\n"
            "parameters: \"?\" (supplied at start)\n");
}

// Byte 82h is code page 437 for é and must come out as UTF-8; control bytes 01h and the tab 09h
// appear as \x escapes.
TEST(DvpFields, ShowWritesControlBytesInHexAndCodePage437AsUtf8) {
  Bytes image = EmptyImage();
  FieldChanges changes;
  changes.title = "Caf\x82 \x01";
  changes.drive = 'C';
  changes.directory = "\\a\tb";
  changes.parameters = "-x";
  ApplyChanges(image, changes);
  // Writes a control value into the drive byte after ApplyChanges, one that --drive would refuse,
  // to see it shown as \x07.
  image[0x64] = 0x07;
  std::string text = ShowText("F", image);
  EXPECT_NE(text.find("title: \"Café \\x01\"\n"), std::string::npos) << text;
  EXPECT_NE(text.find("drive: \\x07\n"), std::string::npos) << text;
  EXPECT_NE(text.find("directory: \"\\a\\x09b\"\n"), std::string::npos) << text;
  EXPECT_NE(text.find("parameters: \"-x\"\n"), std::string::npos) << text;
}

}  // namespace
}  // namespace dvp
