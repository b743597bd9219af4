// One case of the launch fuzz target: the item's fields, the current directory, the prompt's
// answer and the program information file, taken from the fuzzer's bytes.
#ifndef SKIPJACK_TESTS_FUZZ_LAUNCH_CASE_H
#define SKIPJACK_TESTS_FUZZ_LAUNCH_CASE_H

#include <cstddef>
#include <cstdint>
#include <string>

namespace fuzz {

struct LaunchCase {
  std::string path;              // PATH: at most 63 characters
  std::string parm;              // PARM: at most 63 characters
  std::string dvp;               // DVP: at most 79 characters
  std::string currentDirectory;  // as DOS gives it: drive letter, ":\", at most 62 more
  std::string answer;            // what the prompt's read returns: at most 1024 bytes
  std::string file;              // the program information file
};

// The bytes are: a length byte and the text for PATH, PARM and DVP (each length taken modulo
// one more than the field holds); the drive byte, a length byte and the directory below the
// root (up to its first zero); a length word, low byte first, and the file (at most 2048 bytes);
// then the answer, the rest. Input that ends early leaves the rest empty.
LaunchCase ParseLaunchCase(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz

#endif
