#!/usr/bin/env bash
# Checks that every manual page in man/ formats without a warning from groff.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
status=0
for page in "$root"/man/*.[1-9]; do
  warnings=$(groff -t -man -Tutf8 -ww -z "$page" 2>&1)
  if [[ -n "$warnings" ]]; then
    echo "$(basename "$page"):" >&2
    echo "$warnings" >&2
    status=1
  fi
done
exit $status
