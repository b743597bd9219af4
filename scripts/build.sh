#!/usr/bin/env bash
# Sets up for the tests and builds the default preset: the programs and every test.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh --tests
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)"
