// Reading and writing close on exit in byte 17Ch and flags 4 bit 7 together.
#include "dvpfile/close_on_exit.h"

#include "dvpfile/flag_bits.h"

namespace dvpfile {

namespace L = dvp_layout;

CloseOnExit ReadCloseOnExit(const Image& image) {
  if (image.size() > L::kCloseOnExit.offset && image[L::kCloseOnExit.offset] != 0)
    return CloseOnExit::kYes;
  if (FlagSet(image, L::kFlags4, L::kFlags4CloseIfProgram)) return CloseOnExit::kIfProgram;
  return CloseOnExit::kNo;
}

bool WriteCloseOnExit(Image& image, CloseOnExit answer) {
  if (answer == CloseOnExit::kIfProgram && image.size() <= L::kFlags4.offset) return false;
  image.at(L::kCloseOnExit.offset) = answer == CloseOnExit::kYes ? 1 : 0;
  FollowFlag(image, L::kFlags4, L::kFlags4CloseIfProgram, answer == CloseOnExit::kIfProgram);
  return true;
}

}  // namespace dvpfile
