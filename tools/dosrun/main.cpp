// dosrun [OPTIONS] PROGRAM.COM [ARGUMENT]: runs a real-mode .COM program on the emulator, every
// interrupt served by the desk, set up from the DESK_* variables as for the host build.
//   --stop-at-first-read  stop (exit code 0) just before the program's first keyboard read
//   --report FILE         append the run's figures to FILE (see run_report.h)
//   --profile FILE        write the instructions run at each offset of the program to FILE
//                         (bench/real-mode-profile sums them by function)
#include <cstdio>
#include <exception>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "desk/core/config.h"
#include "desk/desk.h"
#include "tools/dosrun/com_run.h"
#include "tools/dosrun/options.h"
#include "tools/dosrun/run_report.h"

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

// The program's exit code (0 when stopped at its first keyboard read), or kRunFailure with the
// reason on standard error.
int Run(desk::Desk& desk, const std::vector<std::uint8_t>& image, const dosrun::Options& options) {
  dosrun::Profile profile;
  bool profiled = !options.profilePath.empty();
  dosrun::RunResult result =
      dosrun::RunCom(image, options.argument, desk, dosrun::kInstructionBudget, options.stopAt,
                     profiled ? &profile : nullptr);
  desk.shutdown();
  std::fflush(stdout);
  if (!options.reportPath.empty() && !dosrun::AppendReport(options.reportPath, result)) {
    std::fprintf(stderr, "dosrun: cannot write the report to %s\n", options.reportPath.c_str());
    return kRunFailure;
  }
  if (profiled && !dosrun::WriteProfile(options.profilePath, profile)) {
    std::fprintf(stderr, "dosrun: cannot write the profile to %s\n", options.profilePath.c_str());
    return kRunFailure;
  }
  if (result.exited) return result.exitCode;
  if (result.atFirstRead) return 0;
  std::fprintf(stderr, "dosrun: %s\n", result.failure.c_str());
  return kRunFailure;
}

}  // namespace

int main(int argc, char** argv) {
  dosrun::Options options;
  if (!dosrun::ParseOptions(std::vector<std::string>(argv + 1, argv + argc), options)) {
    std::fprintf(stderr, "%s\n", dosrun::kUsage);
    return kUsageFailure;
  }
  const char* program = options.program.c_str();
  std::vector<std::uint8_t> image;
  if (!ReadImage(program, image)) {
    std::fprintf(stderr, "dosrun: cannot read %s\n", program);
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
    return Run(*desk, image, options);
  } catch (const std::invalid_argument& error) {
    desk->shutdown();
    std::fprintf(stderr, "dosrun: %s: %s\n", program, error.what());
    return kUsageFailure;
  } catch (const std::exception& error) {
    desk->shutdown();
    std::fprintf(stderr, "dosrun: %s\n", error.what());
    return kRunFailure;
  }
}
