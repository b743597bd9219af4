#!/usr/bin/env bash
# Checks that examples/make-dvps.sh, run with this build's dvp, writes exactly the program
# information files that examples/ holds.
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
exit $status
