#!/usr/bin/env bash
# Checks that no session takes the real-mode build's stack within 1 KiB of its bottom: that
# much stays for the interrupt handlers that run on the program's stack (see com.ld).
#
#   check_stack_margin.sh DOSRUN SKIPJACK.COM SKIPJACK.map
set -euo pipefail
here=$(dirname "$(realpath "$0")")
map=$3
required=1024
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The symbol's value in the linker map, as a decimal number.
symbol() {
  printf '%d' "$(awk -v name="$1" '$2 == name && $3 == "=" { print $1; exit }' "$map")"
}
bottom=$(($(symbol __stack_top) - $(symbol STACK_SIZE)))
"$here/report_sessions.sh" "$1" "$2" "$work/report" || true  # the sessions' own tests judge them

lowest=$(sed 's/.* lowest_sp=\([0-9]*\).*/\1/' "$work/report" | sort -n | head -n 1)
runs=$(wc -l <"$work/report")
if ((runs == 0)); then
  echo "check_stack_margin: no session ran" >&2
  exit 1
fi
free=$((lowest - bottom))
echo "$runs runs; the deepest leaves $free of $(symbol STACK_SIZE) stack bytes unused"
if ((free < required)); then
  echo "check_stack_margin: only $free bytes left below the deepest stack, $required needed:" \
    "make STACK_SIZE in com.ld larger" >&2
  exit 1
fi
