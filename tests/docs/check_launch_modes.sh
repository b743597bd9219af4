#!/usr/bin/env bash
# Checks that the README, docs/desk.md and skipjack(1) give the launch modes of the desk's list
# (desk/core/launch_modes.h), each of them and no other, in the list's order.
set -euo pipefail
cd "$(dirname "$0")/../.."

mapfile -t modes < <(sed -n 's/^ *ROW(k[A-Za-z]*, *"\([a-z]*\)".*/\1/p' desk/core/launch_modes.h)
if ((${#modes[@]} == 0)); then
  echo "check-launch-modes: no modes in desk/core/launch_modes.h" >&2
  exit 1
fi

# The words joined as prose ("`a`, `b` or `c`") and as the manual's choice (\fBa\fP|\fBb\fP).
prose="" choice=""
for i in "${!modes[@]}"; do
  if ((i > 0)); then
    if ((i + 1 == ${#modes[@]})); then prose+=" or "; else prose+=", "; fi
    choice+="|"
  fi
  prose+="\`${modes[$i]}\`"
  choice+="\\fB${modes[$i]}\\fP"
done

status=0
fail() {
  echo "check-launch-modes: $*" >&2
  status=1
}
# The paragraph of docs/desk.md as one line, for a list that wraps.
desk_text=$(tr '\n' ' ' <docs/desk.md)
grep -qF "| \`DESK_LAUNCH\` | $prose " README.md || fail "README.md's DESK_LAUNCH row does not list $prose"
[[ "$desk_text" == *"starts a program: $prose."* ]] || fail "docs/desk.md does not list $prose"
grep -qF "DESK_LAUNCH =$choice" man/skipjack.1 || fail "skipjack(1) does not list $choice"
for mode in "${modes[@]}"; do
  grep -q "^| \`$mode\` |" README.md || fail "README.md's launch modes have no row for $mode"
  grep -q "^- \*\*$mode\*\*:" docs/desk.md || fail "docs/desk.md describes no mode $mode"
  grep -qx ".B $mode" man/skipjack.1 || fail "skipjack(1) describes no mode $mode"
done
((status == 0)) && echo "check-launch-modes: the documents give the list's ${#modes[@]} modes"
exit $status
