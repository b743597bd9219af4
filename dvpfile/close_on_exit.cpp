// Reading and writing close on exit in byte 17Ch and flags 4 bit 7 together.
#include "dvpfile/close_on_exit.h"

#include "formats/dvp_layout.h"

namespace dvpfile {

namespace L = dvp_layout;

CloseOnExit ReadCloseOnExit(const Image& image) {
  if (image.size() > L::kCloseOnExit.offset && image[L::kCloseOnExit.offset] != 0)
    return CloseOnExit::kYes;
  if (image.size() > L::kFlags4.offset && (image[L::kFlags4.offset] & L::kFlags4CloseIfProgram))
    return CloseOnExit::kIfProgram;
  return CloseOnExit::kNo;
}

bool WriteCloseOnExit(Image& image, CloseOnExit answer) {
  bool holdsFlags4 = image.size() > L::kFlags4.offset;
  if (answer == CloseOnExit::kIfProgram && !holdsFlags4) return false;
  image.at(L::kCloseOnExit.offset) = answer == CloseOnExit::kYes ? 1 : 0;
  if (holdsFlags4) {
    std::uint8_t& flags4 = image[L::kFlags4.offset];
    flags4 = answer == CloseOnExit::kIfProgram ? std::uint8_t(flags4 | L::kFlags4CloseIfProgram)
                                               : std::uint8_t(flags4 & ~L::kFlags4CloseIfProgram);
  }
  return true;
}

}  // namespace dvpfile
