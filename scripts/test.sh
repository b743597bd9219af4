#!/usr/bin/env bash
# Sets up, builds and runs every test: the default build, then the unit tests and sessions again
# under AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz target for a short time.
set -euo pipefail
cd "$(dirname "$0")/.."
# Every test writes to /dev/null; once on this workplace's machines it was found replaced by a
# regular file after a run (cause not found): check it before and after, and say so.
check_dev_null() {
  if [[ ! -c /dev/null ]]; then
    echo "warning: /dev/null is not the null device ($1); making it again" >&2
    rm -f /dev/null && mknod -m 666 /dev/null c 1 3
  fi
}
check_dev_null "before the tests"
trap 'check_dev_null "after the tests"' EXIT
bash scripts/build.sh
ctest --preset default -j"$(nproc)"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j"$(nproc)"
ctest --preset sanitize -j"$(nproc)"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)"
ctest --preset fuzz -j"$(nproc)"
