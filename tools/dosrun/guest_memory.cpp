// The guest's memory: one block of host memory that the emulator maps and the desk reads and
// writes by far addresses.
#include "tools/dosrun/guest_memory.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "tools/dosrun/layout.h"

namespace dosrun {

namespace {

// The emulator maps memory in pages of this size.
constexpr std::size_t kPageSize = 4096;

std::string FaultText(std::uint32_t linear, std::size_t count) {
  char text[96];
  std::snprintf(text, sizeof text, "%zu bytes at %05X reach outside the guest's memory", count,
                linear);
  return text;
}

}  // namespace

GuestFault::GuestFault(std::uint32_t linear, std::size_t count)
    : std::runtime_error(FaultText(linear, count)), linear_(linear) {}

void GuestMemory::Free::operator()(std::uint8_t* p) const {
  std::free(p);
}

GuestMemory::GuestMemory()
    : bytes_(static_cast<std::uint8_t*>(std::aligned_alloc(kPageSize, kGuestSize))) {
  if (!bytes_) throw std::bad_alloc();
  std::memset(bytes_.get(), kFill, kGuestSize);
}

std::size_t GuestMemory::size() const {
  return kGuestSize;
}

std::uint8_t* GuestMemory::at(std::uint32_t linear, std::size_t count) {
  if (linear > kGuestSize || count > kGuestSize - linear) throw GuestFault(linear, count);
  return bytes_.get() + linear;
}

const std::uint8_t* GuestMemory::at(std::uint32_t linear, std::size_t count) const {
  return const_cast<GuestMemory*>(this)->at(linear, count);
}

// An empty read or write may come with no buffer at all (an empty keyboard read's data).
void GuestMemory::read(std::uint32_t far, void* destination, std::size_t count) const {
  if (count == 0) return;
  std::memcpy(destination, at(LinearOfFar(far), count), count);
}

void GuestMemory::write(std::uint32_t far, const void* source, std::size_t count) {
  if (count == 0) return;
  std::memcpy(at(LinearOfFar(far), count), source, count);
}

std::uint32_t GuestMemory::deskArea() const {
  return std::uint32_t(kDeskSegment) << 16;
}

}  // namespace dosrun
