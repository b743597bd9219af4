// Reading and writing one bit of a flags byte that a short image may lack.
#include "dvpfile/flag_bits.h"

namespace dvpfile {

bool FlagSet(const Image& image, dvp_layout::Field where, std::uint8_t bit) {
  return image.size() > where.offset && (image[where.offset] & bit) != 0;
}

void FollowFlag(Image& image, dvp_layout::Field where, std::uint8_t bit, bool on) {
  if (image.size() <= where.offset) return;
  image[where.offset] = std::uint8_t(on ? image[where.offset] | bit : image[where.offset] & ~bit);
}

}  // namespace dvpfile
