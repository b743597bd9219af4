#!/usr/bin/env bash
# Checks that man/dvp.1 describes every field that dvp sets, under its option and with its
# offset, taking the fields from the usage of this build's dvp: "  OFFh --NAME VALUE ...".
#
#   check_dvp_manual.sh DVP
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
# The page's source with its escapes for the minus and the backslash undone.
page=$(sed -e 's/\\-/-/g' -e 's/\\e/\\/g' "$root/man/dvp.1")
status=0
count=0
while read -r offset option _; do
  count=$((count + 1))
  # The option's entry: a line that starts with the option, then "(OFFh, " on the next.
  grep -A1 -E "^\.B[IR] $option( |$)" <<<"$page" | grep -q "^($offset, " || {
    echo "man/dvp.1 has no entry for $option with its offset $offset" >&2
    status=1
  }
done < <("$1" --help | grep -E '^  [0-9A-F]{3}h --')
((count > 0)) || { echo "dvp --help lists no field" >&2; status=1; }
exit $status
