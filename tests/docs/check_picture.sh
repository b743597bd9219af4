#!/usr/bin/env bash
# Checks that docs/demo-menu.svg is what scripts/make-picture.sh draws with this build, so the
# README's picture shows the demo menu as the program draws it today.
#
#   check_picture.sh SKIPJACK
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
drawn=$(mktemp)
trap 'rm -f "$drawn"' EXIT
bash "$root/scripts/make-picture.sh" "$1" "$drawn"
if ! cmp -s "$drawn" "$root/docs/demo-menu.svg"; then
  echo "docs/demo-menu.svg is not what this build draws: run scripts/make-picture.sh" >&2
  diff "$root/docs/demo-menu.svg" "$drawn" | head -20 >&2
  exit 1
fi
echo "docs/demo-menu.svg is current"
