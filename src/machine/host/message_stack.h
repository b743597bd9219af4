// The message call's stack in the host build: the values it pushed, held in a vector.
#ifndef SKIPJACK_MACHINE_HOST_MESSAGE_STACK_H
#define SKIPJACK_MACHINE_HOST_MESSAGE_STACK_H

#include <cstdint>
#include <vector>

#include "desk/desk.h"

// It holds the call's values and nothing else, so a server that pops more than were pushed
// gets 0.
class MessageStack : public desk::Stack {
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

#endif
