#!/usr/bin/env bash
# Draws docs/demo-menu.svg, the README's picture, from a real run of the demo menu: the desk
# writes its screen as SVG (DESK_SVG) at the menu's wait for a key, and the run then ends.
#
#   make-picture.sh                      builds, then draws docs/demo-menu.svg
#   make-picture.sh SKIPJACK [OUTPUT]    draws with that build, into OUTPUT
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ $# -ge 1 ]]; then
  skipjack=$(realpath "$1")
else
  bash "$root/scripts/build.sh" >/dev/null
  skipjack=$root/build/skipjack
fi
output=$(realpath -m "${2:-$root/docs/demo-menu.svg}")
keys=$(mktemp)
trap 'rm -f "$keys"' EXIT
# No key at all: the menu is drawn, waits, finds the script used up and ends.
echo "# the demo menu as it first shows" > "$keys"
cd "$root/examples"
env -u DESK_DV -u DESK_TRACE -u DESK_SCREEN -u DESK_DRIVES \
  DESK_KEYS="$keys" DESK_LAUNCH=none DESK_SVG="$output" "$skipjack" demo.mdf >/dev/null
