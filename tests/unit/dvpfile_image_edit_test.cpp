// Making and changing images: make's defaults byte for byte, the flags and fields that follow
// the parameters and the memory, flags given winning, the checksum where it counts, and a
// refused change changing nothing.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "dvpfile/image_edit.h"

namespace dvpfile {
namespace {

std::string At(const Image& image, std::size_t offset, std::size_t count) {
  return std::string(image.begin() + long(offset), image.begin() + long(offset + count));
}

std::string Zeros(std::size_t count) {
  return std::string(count, '\0');
}

// An empty text of a field of size bytes: its zero, then blanks.
std::string Blank(std::size_t size) {
  return '\0' + std::string(size - 1, ' ');
}

std::uint8_t IndependentSum(const Image& image) {
  return std::uint8_t(std::accumulate(image.begin() + 2, image.begin() + 0x171, 0u) & 0xFF);
}

std::vector<FieldChange> Changes(std::initializer_list<std::pair<const char*, std::string>> list) {
  std::vector<FieldChange> changes;
  for (const auto& [name, text] : list) changes.push_back({FindField(name), text});
  return changes;
}

// Each default as DESQview's own program setup writes it, where its files agree.
TEST(ImageEdit, ANewImageHoldsWhatDesqviewWrites) {
  Image image = NewImage("list a folder");
  ASSERT_EQ(image.size(), 416u);
  struct Expected {
    std::size_t offset;
    std::string bytes;
  };
  const Expected expected[] = {
      {0x000, Zeros(2)},                            // the checksum comes with the changes
      {0x002, std::string(30, ' ')},                // the title comes with make's options
      {0x020, std::string("\x00\x01\x00\x01", 4)},  // maximum = minimum, 256 K
      {0x024, Zeros(64)},                           // the program comes with make's options
      {0x064, " "},                                 // no drive
      {0x065, Blank(64) + Blank(64)},               // no directory, no parameters
      {0x0E5, std::string("\x7F\x01\x00\xFF\x19\x50\x00\x00", 8)},  // no mode, 1 page,
                                                                    // 00-FF, 25x80 at 0,0
      {0x0ED, std::string("\x05\x00", 2)},                          // 5 K of system memory
      {0x0EF, Blank(64) + Blank(64)},                               // nothing shared
      {0x16F, Zeros(1)},
      {0x170, "\x20"},                      // swaps interrupt vectors
      {0x171, "LI"},                        // the title's first two letters
      {0x173, std::string("\x2A\x04", 2)},  // a script buffer of 1066 bytes
      {0x175, Zeros(2)},
      {0x177, "\x01\x01"},                          // own colours, swappable
      {0x179, "\x01\x01\x01"},                      // reserved, as DESQview writes them
      {0x17C, std::string("\x01\x00\x02\x00", 4)},  // closes on exit, no floppy, version 02h
      {0x180, std::string("\x19\x50\xFF\xFF", 4)},  // a window of 25x80, expanded: no limit
      {0x184, Zeros(5)},                            // flags 3, keyboard, pages, extra
      {0x189, std::string("\xFF\x00\x03\x00", 4)},  // default mode, no ports, share the CPU
                                                    // and the EGA
      {0x18D, Zeros(19)},
  };
  std::size_t covered = 2;  // 000h and 001h
  for (const Expected& e : expected) {
    EXPECT_EQ(At(image, e.offset, e.bytes.size()), e.bytes) << std::hex << e.offset;
    if (e.offset != 0) covered += e.bytes.size();
  }
  EXPECT_EQ(covered, 416u);
}

TEST(ImageEdit, DefaultKeysAreTheTitlesFirstTwoLettersOrDigits) {
  EXPECT_EQ(DefaultKeys("Word processor"), "WO");
  EXPECT_EQ(DefaultKeys("  1-2-3"), "12");
  EXPECT_EQ(DefaultKeys("x"), "X ");
  EXPECT_EQ(DefaultKeys("--"), "  ");
}

TEST(ImageEdit, TheParametersAndTheMemoryCarryTheirFlags) {
  Image image = NewImage("T");
  std::string error;
  ASSERT_TRUE(ApplyChanges(image, Changes({{"params", "?"}, {"max-memory", "640"}}), error));
  EXPECT_EQ(image[0x170], 0x60);
  EXPECT_EQ(image[0x184], 0x20);
  // A maximum given stays when the minimum changes; without one it follows the minimum.
  ASSERT_TRUE(ApplyChanges(image, Changes({{"min-memory", "128"}}), error));
  EXPECT_EQ(At(image, 0x20, 4), std::string("\x80\x02\x80\x00", 4));
  ASSERT_TRUE(ApplyChanges(image, Changes({{"params", ""}, {"max-memory", "none"}}), error));
  EXPECT_EQ(image[0x170], 0x20);
  EXPECT_EQ(image[0x184], 0x00);
  EXPECT_EQ(At(image, 0x20, 4), std::string("\x80\x00\x80\x00", 4));
  ASSERT_TRUE(ApplyChanges(image, Changes({{"min-memory", "512"}}), error));
  EXPECT_EQ(At(image, 0x20, 4), std::string("\x00\x02\x00\x02", 4));
  // A flags option wins over the flag a field carries, wherever it stands.
  ASSERT_TRUE(ApplyChanges(image, Changes({{"flags2", "none"}, {"params", "-l"}}), error));
  EXPECT_EQ(image[0x170], 0x00);
  ASSERT_TRUE(ApplyChanges(image, Changes({{"flags2", "+parameters-used"}}), error));
  EXPECT_EQ(image[0x170], 0x40);
  EXPECT_EQ(image[0x01], IndependentSum(image));
}

TEST(ImageEdit, TheChecksumIsWrittenWhereTheVersionHasOneOrWhenAsked) {
  struct Case {
    std::uint8_t version;  // 17Eh, before the change
    std::vector<FieldChange> changes;
    bool summed;  // else 01h keeps 77h
  };
  const Case cases[] = {
      {0x02, Changes({{"title", "New"}}), true},
      {0x01, Changes({{"title", "New"}}), true},
      {0x00, Changes({{"title", "New"}}), false},
      {0x00, Changes({{"title", "New"}, {"checksum", "sum"}}), true},
      {0x00, Changes({{"dvp-version", "2"}}), true},
      {0x02, Changes({{"dvp-version", "0"}}), false},
  };
  for (const Case& c : cases) {
    Image image = NewImage("T");
    image[0x01] = 0x77;
    image[0x17E] = c.version;
    std::string error;
    ASSERT_TRUE(ApplyChanges(image, c.changes, error)) << error;
    EXPECT_EQ(image[0x01], c.summed ? IndependentSum(image) : 0x77) << int(c.version);
  }
}

TEST(ImageEdit, AShortImageKeepsItsSizeWhenAFlagItLacksWouldFollow) {
  Image image(0x100, 0);
  std::string error;
  ASSERT_TRUE(ApplyChanges(image, Changes({{"params", "x"}, {"max-memory", "1"}}), error));
  EXPECT_EQ(image.size(), 0x100u);
  EXPECT_EQ(image[0x01], 0x00);  // no version byte: a DESQview 1.2 file, which has no checksum
}

TEST(ImageEdit, ARefusedChangeLeavesTheImageAsItWas) {
  Image image = NewImage("T");
  Image before = image;
  std::string error;
  EXPECT_FALSE(ApplyChanges(image, Changes({{"title", "New"}, {"drive", "12"}}), error));
  EXPECT_EQ(error, "--drive takes one letter, or none");
  EXPECT_EQ(image, before);
}

}  // namespace
}  // namespace dvpfile
