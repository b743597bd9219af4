// Times a menu program on fresh 80x25 pseudo-terminals, many runs, and prints the medians.
//
//   bench_pty [--runs N] [--settle MS] [--timeout MS] [--key-gap MS] [--dump FILE]
//             --marker TEXT [--key KEY]... -- PROGRAM ARGUMENTS...
//
// Each run spawns the program with TERM=xterm, waits until the marker (the menu's last row)
// arrives in its output, lets it settle, reads its peak memory (VmHWM), sends the keys (C
// escapes: \r \e \xHH) and waits for it to end. One line of medians goes to standard output:
//   runs=N failed=F drawn_ms=M ended_ms=M peak_kb=K exit=CODE
// drawn_ms counts from the spawn to the marker, ended_ms from the first key to the end.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "pty_session.h"

namespace {

struct Options {
  bench::RunPlan plan;
  int runs = 20;
};

int Usage() {
  std::fprintf(stderr,
               "usage: bench_pty [--runs N] [--settle MS] [--timeout MS] [--key-gap MS] "
               "[--dump FILE] --marker TEXT [--key KEY]... -- PROGRAM ARGUMENTS...\n");
  return 2;
}

// Reads the options; false on a fault.
bool ParseOptions(int argc, char** argv, Options& options) {
  int i = 1;
  for (; i < argc && std::string(argv[i]) != "--"; i += 2) {
    if (i + 1 >= argc) return false;
    std::string name = argv[i], value = argv[i + 1];
    if (name == "--runs")
      options.runs = std::atoi(value.c_str());
    else if (name == "--settle")
      options.plan.settle_ms = std::atoi(value.c_str());
    else if (name == "--timeout")
      options.plan.timeout_ms = std::atoi(value.c_str());
    else if (name == "--key-gap")
      options.plan.key_gap_ms = std::atoi(value.c_str());
    else if (name == "--dump")
      options.plan.dump_path = value;
    else if (name == "--marker")
      options.plan.marker = value;
    else if (name == "--key")
      options.plan.keys.push_back(bench::DecodeKey(value));
    else
      return false;
  }
  for (++i; i < argc; ++i) options.plan.command.push_back(argv[i]);
  return options.runs > 0 && !options.plan.marker.empty() && !options.plan.command.empty();
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  std::size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

int MostCommon(const std::vector<int>& values) {
  std::map<int, int> counts;
  for (int value : values) ++counts[value];
  auto top = std::max_element(counts.begin(), counts.end(),
                              [](const auto& a, const auto& b) { return a.second < b.second; });
  return top == counts.end() ? -1 : top->first;
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!ParseOptions(argc, argv, options)) return Usage();
  std::vector<double> drawn, ended, peak;
  std::vector<int> exits;
  int failed = 0;
  for (int run = 0; run < options.runs; ++run) {
    bench::RunResult result = bench::RunOnce(options.plan);
    options.plan.dump_path.clear();  // the first run's output is enough
    exits.push_back(result.exit_status);
    if (!result.ended) {
      ++failed;
      std::fprintf(stderr, "bench_pty: %s: run %d: %s\n", options.plan.command[0].c_str(), run + 1,
                   result.failure.c_str());
      continue;
    }
    drawn.push_back(result.drawn_us / 1e3);
    ended.push_back(result.ended_us / 1e3);
    peak.push_back(static_cast<double>(result.peak_kb));
  }
  std::printf("runs=%d failed=%d drawn_ms=%.2f ended_ms=%.2f peak_kb=%.0f exit=%d\n", options.runs,
              failed, Median(drawn), Median(ended), Median(peak), MostCommon(exits));
  return failed == options.runs ? 1 : 0;
}
