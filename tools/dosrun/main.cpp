// dosrun PROGRAM.COM [ARGUMENT]: runs a real-mode .COM program on the emulator, every interrupt
// served by the desk, set up from the DESK_* variables as for the host build.
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "desk/config.h"
#include "desk/desk.h"
#include "tools/dosrun/com_run.h"
#include "tools/dosrun/desk_server.h"

namespace {

// The exit codes of dosrun's own failures; the program's exit code otherwise.
constexpr int kUsageFailure = 2;
constexpr int kRunFailure = 70;

bool ReadImage(const char* path, std::vector<std::uint8_t>& image) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  image.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
  return !file.bad();
}

std::unique_ptr<desk::Desk> MakeDesk() {
  desk::Config config;
  std::string error;
  if (!desk::ConfigFromEnvironment(config, error)) throw std::runtime_error(error);
  return std::make_unique<desk::Desk>(config);
}

// The program's exit code, or kRunFailure with the reason on standard error.
int Run(desk::Desk& desk, const std::vector<std::uint8_t>& image, const std::string& argument) {
  dosrun::DeskServer server(desk);
  dosrun::RunResult result = dosrun::RunCom(image, argument, server);
  desk.shutdown();
  std::fflush(stdout);
  if (result.exited) return result.exitCode;
  std::fprintf(stderr, "dosrun: %s\n", result.failure.c_str());
  return kRunFailure;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: dosrun PROGRAM.COM [ARGUMENT]\n");
    return kUsageFailure;
  }
  std::vector<std::uint8_t> image;
  if (!ReadImage(argv[1], image)) {
    std::fprintf(stderr, "dosrun: cannot read %s\n", argv[1]);
    return kUsageFailure;
  }
  std::unique_ptr<desk::Desk> desk;
  try {
    desk = MakeDesk();
  } catch (const std::exception& error) {
    std::fprintf(stderr, "dosrun: %s\n", error.what());
    return kUsageFailure;
  }
  try {
    return Run(*desk, image, argc == 3 ? argv[2] : "");
  } catch (const std::invalid_argument& error) {
    desk->shutdown();
    std::fprintf(stderr, "dosrun: %s: %s\n", argv[1], error.what());
    return kUsageFailure;
  } catch (const std::exception& error) {
    desk->shutdown();
    std::fprintf(stderr, "dosrun: %s\n", error.what());
    return kRunFailure;
  }
}
