#!/usr/bin/env bash
# Measures how much of the program's code the whole test suite runs: the coverage preset
# (gcov counts, in build-coverage), every test of it (unit tests, sessions in both builds, the
# terminal, documents, the benchmark smoke run), then gcovr over the code the host build runs:
# everything under src/ but src/machine/real/, which runs only as SKIPJACK.COM, in the emulator.
# Prints a table of lines and branches per file and writes the annotated report to
# build-coverage/coverage/index.html. Fails when a test fails, after the report.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --tests
cmake --preset coverage >/dev/null
cmake --build --preset coverage -j"$(nproc)"
# Counts from this run only.
find build-coverage -name '*.gcda' -delete
tests=0
ctest --preset coverage -j"$(nproc)" || tests=$?

report=build-coverage/coverage
rm -rf "$report"
mkdir -p "$report"
# CMake's own compiler check leaves counts too: they are not ours.
filters=(--root . --object-directory build-coverage --filter 'src/' --exclude 'src/machine/real/'
  --exclude-directories 'build-coverage/CMakeFiles/[0-9.]+')
gcovr "${filters[@]}" -j "$(nproc)" --exclude-unreachable-branches --exclude-throw-branches \
  --txt - --html-details "$report/index.html" --html-title 'SKIPJACK: the program' \
  --print-summary
gcovr "${filters[@]}" -j "$(nproc)" --exclude-unreachable-branches --exclude-throw-branches \
  --branches --txt -
echo "The annotated report: $report/index.html"
if ((tests != 0)); then
  echo "coverage.sh: some tests failed (ctest exit status $tests)" >&2
  exit "$tests"
fi
