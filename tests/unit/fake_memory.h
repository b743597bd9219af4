// The caller's memory for tests that drive the desk directly, and for the fuzz targets: a
// real-mode megabyte, far address segment:offset at byte segment * 16 + offset.
#ifndef SKIPJACK_TESTS_UNIT_FAKE_MEMORY_H
#define SKIPJACK_TESTS_UNIT_FAKE_MEMORY_H

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "desk/desk.h"

namespace fakes {

// The desk's area is D000:0000. An access that runs past the end of its address's 64 KiB
// segment, which the desk never makes, throws std::out_of_range.
class FlatMemory : public desk::Memory {
 public:
  explicit FlatMemory(std::uint8_t fill = 0) : bytes_(0x110000, fill) {}
  void read(std::uint32_t far, void* destination, std::size_t count) const override {
    if (count) std::memcpy(destination, &bytes_[Linear(far, count)], count);
  }
  void write(std::uint32_t far, const void* source, std::size_t count) override {
    if (count) std::memcpy(&bytes_[Linear(far, count)], source, count);
  }
  std::uint32_t deskArea() const override { return 0xD0000000; }

  void put(std::uint32_t far, const std::vector<std::uint8_t>& data) {
    write(far, data.data(), data.size());
  }
  void put(std::uint32_t far, const std::string& text) { write(far, text.data(), text.size()); }
  std::vector<std::uint8_t> get(std::uint32_t far, std::size_t count) const {
    std::vector<std::uint8_t> data(count);
    read(far, data.data(), count);
    return data;
  }
  std::string text(std::uint32_t far, std::size_t count) const {
    std::vector<std::uint8_t> data = get(far, count);
    return std::string(data.begin(), data.end());
  }

 private:
  static std::size_t Linear(std::uint32_t far, std::size_t count) {
    if ((far & 0xFFFF) + count > 0x10000) throw std::out_of_range("past the end of a segment");
    return (far >> 16) * 16 + (far & 0xFFFF);
  }
  std::vector<std::uint8_t> bytes_;
};

}  // namespace fakes

#endif
