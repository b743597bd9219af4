#!/usr/bin/env bash
# Sets up, builds and runs every test: the formatting check, the default build, the host-only
# build (no real-mode build, no unicorn) and its tests, then the unit tests and sessions again
# under AddressSanitizer and UndefinedBehaviorSanitizer, then each fuzz target for a short time.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
bash scripts/check-format.sh
ctest --preset default -j"$(nproc)"
cmake --preset host >/dev/null
cmake --build --preset host -j"$(nproc)"
ctest --preset host -j"$(nproc)"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j"$(nproc)"
ctest --preset sanitize -j"$(nproc)"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$(nproc)"
ctest --preset fuzz -j"$(nproc)"
