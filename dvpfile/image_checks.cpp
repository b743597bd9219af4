// Checking an image: its size against the documented ones, its checksum where it counts.
#include "dvpfile/image_checks.h"

#include "dvpfile/text_forms.h"
#include "formats/dvp_layout.h"

namespace dvpfile {

namespace L = dvp_layout;

std::uint8_t ComputeChecksum(const Image& image) {
  std::uint8_t sum = 0;
  // Stops at the image's end as well as at kChecksumLast, so a short image sums only the bytes it
  // holds; the sum wraps modulo 256.
  for (std::size_t i = L::kChecksumFirst; i <= L::kChecksumLast && i < image.size(); ++i) {
    sum = std::uint8_t(sum + image[i]);
  }
  return sum;
}

void StoreChecksum(Image& image) {
  // Does nothing when the image ends before the checksum byte.
  if (image.size() > L::kChecksum.offset) image[L::kChecksum.offset] = ComputeChecksum(image);
}

bool IsDocumentedSize(std::size_t size) {
  return size == L::kSizeLevel12 || size == L::kSizeLevel20 || size == L::kSizeLevel22;
}

std::uint8_t FileVersion(const Image& image) {
  // A short image counts as version 00h, so ChecksumCounts is false for it.
  return image.size() > L::kVersion.offset ? image[L::kVersion.offset] : L::kVersionLevel12;
}

bool ChecksumCounts(const Image& image) {
  return FileVersion(image) != L::kVersionLevel12;
}

std::vector<Fault> FindFaults(const Image& image) {
  std::vector<Fault> faults;
  if (!IsDocumentedSize(image.size())) {
    faults.push_back(
        {Problem::kUndocumentedSize, "the size is " + std::to_string(image.size()) +
                                         " bytes, not one of the documented 382, 394 or 416"});
  }
  // The checksum is compared only when the image reaches kChecksumLast, so a cut-off file gets no
  // checksum fault even at version 01h or later. Both a size and a checksum fault can be reported
  // together.
  if (image.size() > L::kChecksumLast && ChecksumCounts(image)) {
    std::uint8_t stored = image[L::kChecksum.offset], sum = ComputeChecksum(image);
    if (stored != sum) {
      faults.push_back({Problem::kWrongChecksum,
                        "the checksum at " + HexOffset(L::kChecksum.offset) + " is " +
                            HexByte(stored) + ", but bytes " + HexOffset(L::kChecksumFirst) +
                            " to " + HexOffset(L::kChecksumLast) + " sum to " + HexByte(sum)});
    }
  }
  return faults;
}

}  // namespace dvpfile
