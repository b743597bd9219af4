#!/usr/bin/env bash
# Sets up, builds and starts the demo menu: only what the demo runs is installed and built (the
# host program, and the DOS program of its DOSBox item).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default -DSKIPJACK_TESTS=OFF >/dev/null
cmake --build --preset default -j"$(nproc)" --target skipjack show_tail_com
cd examples
# Drive D is the folder of the DOS program the build makes, for the demo's DOS item.
exec env DESK_DRIVES='D=../build/dos' ../build/skipjack demo.mdf
