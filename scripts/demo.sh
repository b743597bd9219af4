#!/usr/bin/env bash
# Sets up, builds and starts the demo menu.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd examples
exec ../build/skipjack demo.mdf
