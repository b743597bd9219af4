// The figures of one run as one line of words and numbers, for benchmarks to read.
#include "tools/dosrun/run_report.h"

#include <cstdio>
#include <fstream>

namespace dosrun {

namespace {

// A run that exited wins over one stopped at the first keyboard read, and a run with neither flag
// set is "wild"; an exit code of 3 gives "exit:3".
std::string EndOf(const RunResult& result) {
  if (result.exited) return "exit:" + std::to_string(result.exitCode);
  if (result.atFirstRead) return "first-read";
  return "wild";
}

}  // namespace

// The keys come in a fixed order, separated by single blanks. For example: "end=first-read
// instructions=1200 paragraphs=4096 lowest_sp=65530" and a line end, so each appended run stays on
// its own line.
std::string ReportLine(const RunResult& result) {
  return "end=" + EndOf(result) + " instructions=" + std::to_string(result.instructions) +
         " paragraphs=" + std::to_string(result.keptParagraphs) +
         " lowest_sp=" + std::to_string(result.lowestSp) + "\n";
}

bool AppendReport(const std::string& path, const RunResult& result) {
  // Append mode creates a missing file and keeps earlier lines. The flush comes before the stream
  // is tested, so a failed write shows up in the result.
  std::ofstream file(path, std::ios::app);
  file << ReportLine(result);
  file.flush();
  return bool(file);
}

std::string ProfileLines(const Profile& profile) {
  std::string lines;
  for (std::size_t offset = 0; offset < profile.size(); ++offset) {
    // Offsets with a zero count are skipped, so only offsets where code ran are listed.
    if (profile[offset] == 0) continue;
    char line[40];
    // %04zX pads to at least four upper-case hex digits, so offset 0x1C with count 7 prints "001C
    // 7".
    std::snprintf(line, sizeof line, "%04zX %llu\n", offset,
                  static_cast<unsigned long long>(profile[offset]));
    lines += line;
  }
  return lines;
}

bool WriteProfile(const std::string& path, const Profile& profile) {
  // Truncation drops any earlier profile, so the file holds only this run's lines.
  std::ofstream file(path, std::ios::trunc);
  file << ProfileLines(profile);
  file.flush();
  return bool(file);
}

}  // namespace dosrun
