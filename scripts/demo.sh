#!/usr/bin/env bash
# Sets up, builds and starts the demo menu.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh
cd examples
# Drive D is the folder of the DOS program the build makes, for the demo's DOS item.
exec env DESK_DRIVES='D=../build/dos' ../build/skipjack demo.mdf
