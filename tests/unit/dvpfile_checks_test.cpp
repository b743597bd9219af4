// The checks of an image: the checksum against a sum computed here, the documented sizes, every
// problem a broken image shows, and none in the shapes of the files DESQview itself wrote.
#include <gtest/gtest.h>

#include <numeric>
#include <string>

#include "dvp_image_builder.h"
#include "dvpfile/image_checks.h"

namespace dvpfile {
namespace {

// The sum of bytes 02h to 170h, computed here without the library.
std::uint8_t IndependentSum(const Image& image) {
  return std::uint8_t(std::accumulate(image.begin() + 2, image.begin() + 0x171, 0u) & 0xFF);
}

// 416 bytes that differ from one another, with a zero ending each text field.
Image Varied() {
  Image image(416);
  for (std::size_t i = 0; i < image.size(); ++i) image[i] = std::uint8_t(i * 37 + 11);
  for (std::size_t end : {0x024 + 10, 0x065 + 3, 0x0A5, 0x0EF + 63, 0x12F + 1}) image[end] = 0;
  return image;
}

TEST(Checksum, IsTheEightBitSumOfBytes02hTo170h) {
  Image image = Varied();
  EXPECT_EQ(ComputeChecksum(image), IndependentSum(image));
  // Bytes 00h, 01h and those after 170h take no part.
  Image outside = image;
  outside[0x00] ^= 0x55;
  outside[0x01] ^= 0x55;
  outside[0x171] ^= 0x55;
  outside[0x19F] ^= 0x55;
  EXPECT_EQ(ComputeChecksum(outside), ComputeChecksum(image));
  // The first and the last byte of the range do.
  for (std::size_t inside : {0x002, 0x170}) {
    Image changed = image;
    changed[inside] = std::uint8_t(changed[inside] + 1);
    EXPECT_EQ(ComputeChecksum(changed), std::uint8_t(ComputeChecksum(image) + 1)) << inside;
  }
}

TEST(Checksum, IsStoredAt01hAndShortImagesSumAsIfZerosFollowed) {
  Image image = Varied();
  StoreChecksum(image);
  EXPECT_EQ(image[0x01], IndependentSum(image));
  Image cut(image.begin(), image.begin() + 0x80);
  Image padded = cut;
  padded.resize(416, 0);
  StoreChecksum(cut);
  EXPECT_EQ(cut.size(), 0x80u);
  EXPECT_EQ(cut[0x01], IndependentSum(padded));
  Image one(1, 7);
  StoreChecksum(one);
  EXPECT_EQ(one, Image(1, 7));
}

TEST(ImageChecks, OnlyTheThreeDocumentedSizesPass) {
  for (std::size_t size : {0, 1, 381, 382, 383, 393, 394, 395, 415, 416, 417, 512}) {
    EXPECT_EQ(IsDocumentedSize(size), size == 382 || size == 394 || size == 416) << size;
  }
}

// The checksum's problem for image, its figures from the sum computed here.
std::string WrongSum(const Image& image) {
  char text[80];
  std::snprintf(text, sizeof text,
                "the checksum at 001h is %02Xh, but bytes 002h to 170h sum to %02Xh", image[0x01],
                IndependentSum(image));
  return text;
}

// good with change made to it.
template <typename Change>
Image With(Image image, Change change) {
  change(image);
  return image;
}

// The shapes of the files DESQview itself wrote, each with the sum at 01h where its version has
// one.
const dvp_test::Fields kQmodem = {"Qmodem", "QMODEM.EXE", ' ', "\\QMODEM", ""};

TEST(ImageChecks, OnlyWhatWouldBreakAStartIsAProblem) {
  using dvp_test::ImageOf;
  Image good = Varied();
  StoreChecksum(good);
  Image badSum = With(good, [](Image& i) { i[0x01] ^= 0xFF; });
  Image version1BadSum = With(ImageOf(kQmodem, dvp_test::kDesqview2), [](Image& i) {
    i[0x17E] = 0x01;
    i[0x01] = 0x00;
  });
  struct Case {
    const char* what;
    Image image;
    std::vector<std::string> texts;
  };
  const Case cases[] = {
      {"whole and right", good, {}},
      {"382 bytes", Image(good.begin(), good.begin() + 382), {}},
      {"394 bytes", Image(good.begin(), good.begin() + 394), {}},
      {"short",
       Image(good.begin(), good.begin() + 100),
       {"the size is 100 bytes, not one of the documented 382, 394 or 416"}},
      {"empty", Image(), {"the size is 0 bytes, not one of the documented 382, 394 or 416"}},
      {"long",
       With(good, [](Image& i) { i.resize(512, 0); }),
       {"the size is 512 bytes, not one of the documented 382, 394 or 416"}},
      {"bad checksum", badSum, {WrongSum(badSum)}},
      {"version 01h without its sum", version1BadSum, {WrongSum(version1BadSum)}},
      {"texts that fill their fields",
       With(good,
            [](Image& i) {
              std::fill_n(i.begin() + 0x24, 64, 'P');
              std::fill_n(i.begin() + 0xA5, 64, ' ');
              StoreChecksum(i);
            }),
       {}},
      {"DESQview 2.x", ImageOf(kQmodem, dvp_test::kDesqview2), {}},
      {"DESQview 1.x: version 00h, no checksum, drive 00h, title with a zero",
       ImageOf({"Sample", "sample.exe sampdoc.doc", '\0', "", ""}, dvp_test::kDesqview1),
       {}},
      {"DESQview 1.x: parameters of 64 blanks",
       ImageOf({"Shell", "prompt $p$g", '\0', "", std::string(64, ' ')}, dvp_test::kDesqview1),
       {}},
      {"DESQview 1.x: a directory with its drive",
       ImageOf({"BBS", "slbbs.com", '\0', "c:\\slbbs", ""}, dvp_test::kDesqview1),
       {}},
      {"version 00h with a byte at 01h that is not the sum",
       With(ImageOf(kQmodem, dvp_test::kDesqview1), [](Image& i) { i[0x01] = 0x5A; }),
       {}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> texts;
    for (const Fault& fault : FindFaults(c.image)) texts.push_back(fault.text);
    EXPECT_EQ(texts, c.texts) << c.what;
  }
  EXPECT_EQ(FindFaults(badSum)[0].problem, Problem::kWrongChecksum);
  EXPECT_EQ(FindFaults(Image())[0].problem, Problem::kUndocumentedSize);
}

TEST(ImageChecks, TheVersionIsItsByteAndAFileEndingBeforeItIsOfVersion00h) {
  Image image(416, 0);
  for (std::uint8_t version : {0x00, 0x01, 0x02, 0x7F}) {
    image[0x17E] = version;
    EXPECT_EQ(FileVersion(image), version);
    EXPECT_EQ(ChecksumCounts(image), version != 0) << int(version);
  }
  EXPECT_EQ(FileVersion(Image(image.begin(), image.begin() + 382)), 0x00);
  EXPECT_FALSE(ChecksumCounts(Image(image.begin(), image.begin() + 382)));
}

}  // namespace
}  // namespace dvpfile
