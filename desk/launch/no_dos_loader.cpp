// The DOS loader's bytes in a build without the real-mode toolchain (SKIPJACK_REAL_MODE=OFF):
// none, so a DOS program's start fails with its reason.
#include "desk/launch/dos_loader_image.h"

namespace desk {

const std::uint8_t kDosLoader[1] = {0};
const std::size_t kDosLoaderSize = 0;

}  // namespace desk
