// A stack for the desk's services held in a vector, for the unit tests and the fuzz targets.
#ifndef SKIPJACK_TESTS_UNIT_DESK_FAKE_STACK_H
#define SKIPJACK_TESTS_UNIT_DESK_FAKE_STACK_H

#include <cstdint>
#include <vector>

#include "desk/desk.h"

namespace desk_test {

class FakeStack : public desk::Stack {
 public:
  void push(std::uint32_t value) override { values.push_back(value); }
  std::uint32_t pop() override {
    if (values.empty()) return 0;
    std::uint32_t value = values.back();
    values.pop_back();
    return value;
  }
  std::vector<std::uint32_t> values;  // the deepest first
};

}  // namespace desk_test

#endif
