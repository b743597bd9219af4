#!/usr/bin/env bash
# Checks that every DESK_* variable the desk reads (desk/core/config.cpp) has its row in the
# README's "The desk's settings" and its entry in skipjack(1), and that neither names one the desk
# does not read.
set -euo pipefail
cd "$(dirname "$0")/../.."

mapfile -t read_by_desk < <(grep -o 'Variable("DESK_[A-Z]*")' desk/core/config.cpp |
  sed 's/Variable("\(.*\)")/\1/' | sort -u)
if ((${#read_by_desk[@]} == 0)); then
  echo "check-desk-settings: no DESK_* variable in desk/core/config.cpp" >&2
  exit 1
fi
mapfile -t in_readme < <(grep -o '^| `DESK_[A-Z]*' README.md | sed 's/^| `//' | sort -u)
mapfile -t in_manual < <(grep -o '^\.B[IR] DESK_[A-Z]*' man/skipjack.1 | sed 's/^\.B[IR] //' | sort -u)

status=0
compare() {  # where, names...
  local where=$1
  shift
  local listed
  listed=$(printf '%s\n' "$@")
  local expected
  expected=$(printf '%s\n' "${read_by_desk[@]}")
  if [[ "$listed" != "$expected" ]]; then
    echo "check-desk-settings: $where lists other settings than the desk reads:" >&2
    diff <(echo "$expected") <(echo "$listed") >&2 || true
    status=1
  fi
}
compare "README.md" "${in_readme[@]}"
compare "man/skipjack.1" "${in_manual[@]}"
exit $status
