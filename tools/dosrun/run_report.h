// The figures of one run as one line of words and numbers, for benchmarks to read.
#ifndef SKIPJACK_TOOLS_DOSRUN_RUN_REPORT_H
#define SKIPJACK_TOOLS_DOSRUN_RUN_REPORT_H

#include <string>

#include "tools/dosrun/com_run.h"

namespace dosrun {

// "end=exit:CODE", "end=first-read" or "end=wild", then instructions=N, paragraphs=N (the memory
// kept through DOS function 4Ah) and lowest_sp=N, all decimal, and a line end.
std::string ReportLine(const RunResult& result);

// Appends the line to the file at path; false when it cannot be written.
bool AppendReport(const std::string& path, const RunResult& result);

// One line "OFFSET COUNT" for each offset where instructions ran, in ascending order: the offset
// in four upper-case hexadecimal digits, the count in decimal.
std::string ProfileLines(const Profile& profile);

// Writes the lines to the file at path, replacing it; false when it cannot be written.
bool WriteProfile(const std::string& path, const Profile& profile);

}  // namespace dosrun

#endif
