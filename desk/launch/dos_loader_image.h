// The bytes of the DOS loader (LOADER.COM, desk/launch/loader), built with the real-mode toolchain
// and carried by the desk, which writes them for DOSBox at every start of a DOS program.
#ifndef SKIPJACK_DESK_LAUNCH_DOS_LOADER_IMAGE_H
#define SKIPJACK_DESK_LAUNCH_DOS_LOADER_IMAGE_H

#include <cstddef>
#include <cstdint>

namespace desk {

extern const std::uint8_t kDosLoader[];
extern const std::size_t kDosLoaderSize;

}  // namespace desk

#endif
