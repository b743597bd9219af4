// Making and changing images: make's defaults byte for byte, the flags that follow the
// parameters and the maximum memory, flags given winning, and a refused change changing nothing.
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

std::uint8_t IndependentSum(const Image& image) {
  return std::uint8_t(std::accumulate(image.begin() + 2, image.begin() + 0x171, 0u) & 0xFF);
}

std::vector<FieldChange> Changes(std::initializer_list<std::pair<const char*, std::string>> list) {
  std::vector<FieldChange> changes;
  for (const auto& [name, text] : list) changes.push_back({FindField(name), text});
  return changes;
}

TEST(ImageEdit, ANewImageHoldsTheDocumentedDefaults) {
  Image image = NewImage("list a folder");
  ASSERT_EQ(image.size(), 416u);
  struct Expected {
    std::size_t offset;
    std::string bytes;
  };
  const Expected expected[] = {
      {0x000, Zeros(1)},
      {0x002, std::string(30, ' ')},        // the title comes with make's options
      {0x020, Zeros(2)},                    // maximum memory: not given
      {0x022, std::string("\x00\x01", 2)},  // 256 K
      {0x024, Zeros(64)},                   // the program comes with make's options
      {0x064, " "},                         // no drive
      {0x065, Zeros(128)},                  // no directory, no parameters
      {0x0E5,
       std::string("\x03\x01\x00\xFF\x19\x50\x00\x00", 8)},  // mode 3, 1 page, 00-FF, 25x80 at 0,0
      {0x0ED, Zeros(2 + 128)},                               // no system memory, nothing shared
      {0x16F, "\x81"},                                       // writes the screen, swappable
      {0x170, Zeros(1)},
      {0x171, "LI"},                        // the title's first two letters
      {0x173, std::string("\xE8\x03", 2)},  // a script buffer of 1000 bytes
      {0x175, Zeros(2)},
      {0x177, "\x01\x01"},  // own colours, swappable
      {0x179, Zeros(3)},
      {0x17C, std::string("\x01\x00\x02\x00", 4)},  // closes on exit, no floppy, version 02h
      {0x180, std::string("\x19\x50", 2)},          // a window of 25x80
      {0x182, Zeros(7)},                            // no expanded memory, flags 3, keyboard, pages
      {0x189, std::string("\xFF\x00\x08\x00", 4)},  // default mode, no ports, virtualize text
      {0x18D, Zeros(19)},
  };
  std::size_t covered = 2;  // 000h, and the checksum at 001h, checked below
  for (const Expected& e : expected) {
    EXPECT_EQ(At(image, e.offset, e.bytes.size()), e.bytes) << std::hex << e.offset;
    if (e.offset != 0) covered += e.bytes.size();
  }
  EXPECT_EQ(covered, 416u);
  EXPECT_EQ(image[0x01], IndependentSum(image));
}

TEST(ImageEdit, DefaultKeysAreTheTitlesFirstTwoLettersOrDigits) {
  EXPECT_EQ(DefaultKeys("Word processor"), "WO");
  EXPECT_EQ(DefaultKeys("  1-2-3"), "12");
  EXPECT_EQ(DefaultKeys("x"), "X ");
  EXPECT_EQ(DefaultKeys("--"), "  ");
}

TEST(ImageEdit, TheParametersAndTheMaximumMemoryCarryTheirFlags) {
  Image image = NewImage("T");
  std::string error;
  ASSERT_TRUE(ApplyChanges(image, Changes({{"params", "?"}, {"max-memory", "640"}}), error));
  EXPECT_EQ(image[0x170], 0x40);
  EXPECT_EQ(image[0x184], 0x20);
  ASSERT_TRUE(ApplyChanges(image, Changes({{"params", ""}, {"max-memory", "0"}}), error));
  EXPECT_EQ(image[0x170], 0x00);
  EXPECT_EQ(image[0x184], 0x00);
  // A flags option wins over the flag a field carries, wherever it stands.
  ASSERT_TRUE(ApplyChanges(image, Changes({{"flags2", "swaps-vectors"}, {"params", "-l"}}), error));
  EXPECT_EQ(image[0x170], 0x20);
  ASSERT_TRUE(ApplyChanges(image, Changes({{"flags2", "+parameters-used"}}), error));
  EXPECT_EQ(image[0x170], 0x60);
  EXPECT_EQ(image[0x01], IndependentSum(image));
}

TEST(ImageEdit, AShortImageKeepsItsSizeWhenAFlagItLacksWouldFollow) {
  Image image(0x100, 0);
  std::string error;
  ASSERT_TRUE(ApplyChanges(image, Changes({{"params", "x"}, {"max-memory", "1"}}), error));
  EXPECT_EQ(image.size(), 0x100u);
  Image padded = image;
  padded.resize(416, 0);
  EXPECT_EQ(image[0x01], IndependentSum(padded));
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
