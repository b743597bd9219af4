// dvp: makes, changes and shows program information files.
#include <iostream>
#include <string>
#include <vector>

#include "tools/dvp_command.h"

int main(int argc, char** argv) {
  return dvp::RunDvp(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
