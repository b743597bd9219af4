// The figures of one run as one line of words and numbers, for benchmarks to read.
#include "tools/dosrun/run_report.h"

#include <fstream>

namespace dosrun {

namespace {

std::string EndOf(const RunResult& result) {
  if (result.exited) return "exit:" + std::to_string(result.exitCode);
  if (result.atFirstRead) return "first-read";
  return "wild";
}

}  // namespace

std::string ReportLine(const RunResult& result) {
  return "end=" + EndOf(result) + " instructions=" + std::to_string(result.instructions) +
         " paragraphs=" + std::to_string(result.keptParagraphs) +
         " lowest_sp=" + std::to_string(result.lowestSp) + "\n";
}

bool AppendReport(const std::string& path, const RunResult& result) {
  std::ofstream file(path, std::ios::app);
  file << ReportLine(result);
  file.flush();
  return bool(file);
}

}  // namespace dosrun
