#!/usr/bin/env bash
# Checks that every C and C++ file of the repository is formatted by its .clang-format.
set -euo pipefail
cd "$(dirname "$0")/.."
git ls-files -z '*.c' '*.cpp' '*.h' | xargs -0 clang-format --dry-run --Werror
echo "check-format: every C and C++ file is formatted"
