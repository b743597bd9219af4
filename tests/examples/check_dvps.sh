#!/usr/bin/env bash
# Checks that examples/make-dvps.sh, run with this build's dvp, writes exactly the program
# information files that examples/ holds, and that dvp show finds no problem in them and gives
# JSON that parses.
#
#   check_dvps.sh DVP
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$root/examples/make-dvps.sh" "$scratch/"
DVP=$(realpath "$1") bash "$scratch/make-dvps.sh"
status=0
for made in "$scratch"/*.DVP; do
  name=$(basename "$made")
  cmp -s "$made" "$root/examples/$name" || {
    echo "examples/$name is not what make-dvps.sh writes" >&2
    status=1
  }
done
for kept in "$root"/examples/*.DVP; do
  [[ -f "$scratch/$(basename "$kept")" ]] || {
    echo "examples/$(basename "$kept") is not written by make-dvps.sh" >&2
    status=1
  }
done
for kept in "$root"/examples/*.DVP; do
  name=examples/$(basename "$kept")
  problems=$("$1" show "$kept" | grep '^problem:' || true)
  [[ -z "$problems" ]] || {
    echo "$name: $problems" >&2
    status=1
  }
  "$1" show --json "$kept" | python3 -c 'import json, sys; json.load(sys.stdin)' || {
    echo "$name: dvp show --json gives no JSON" >&2
    status=1
  }
done
exit $status
