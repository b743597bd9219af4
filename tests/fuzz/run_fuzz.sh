#!/usr/bin/env bash
# Runs one fuzz target for a bounded time over its seed corpus (tests/fuzz/corpus/NAME, read
# only). New inputs go to CORPUS, a crashing input to FINDINGS; the exit code is libFuzzer's.
# Usage: run_fuzz.sh BINARY NAME CORPUS FINDINGS SECONDS [LIBFUZZER OPTION...]
set -euo pipefail
binary=$1 name=$2 corpus=$3 findings=$4 seconds=$5
shift 5
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$corpus" "$findings"
options=(-max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 -print_final_stats=1
  -artifact_prefix="$findings/")
if [[ -f $here/$name.dict ]]; then options+=(-dict="$here/$name.dict"); fi
exec "$binary" "${options[@]}" "$@" "$corpus" "$here/corpus/$name"
