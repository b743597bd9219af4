#!/usr/bin/env bash
# The README says one thing of each matter, and what the files say: the table of keys in "Using
# the menu" names each place (menu, prompt, error box) in one group of rows only, so that an old
# row cannot stand beside its replacement; and what it says of DOSBox after the demo's DOS item
# is what SHOWTAIL.DVP's close on exit makes the desk do.
#
#   check_readme_agrees.sh DVP
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
dvp=$(realpath "$1")
readme=$root/README.md
status=0
fail() {
  echo "FAIL: $*"
  status=1
}

places=$(sed -n '/^## Using the menu/,/^## /p' "$readme" | grep '^| [^ |]' | grep -v '^| Where |' |
  cut -d'|' -f2 | sed 's/^ *//; s/ *$//')
[[ -n $places ]] || fail "the README has no table of keys under \"Using the menu\""
repeated=$(sort <<<"$places" | uniq -d)
[[ -z $repeated ]] || fail "the table of keys has more than one group of rows for: $repeated"

paragraph=$(sed -n '/^The demo.s item "DOS in DOSBox"/,/^$/p' "$readme" | tr '\n' ' ')
close=$("$dvp" show "$root/examples/SHOWTAIL.DVP" | sed -n 's/^17Ch close-on-exit: //p')
case $close in
yes) grep -q 'DOSBox ends with it' <<<"$paragraph" && ! grep -q 'stays' <<<"$paragraph" ||
  fail "SHOWTAIL.DVP closes on exit, but the README says: $paragraph" ;;
no) grep -q 'DOSBox then stays' <<<"$paragraph" ||
  fail "SHOWTAIL.DVP does not close on exit, but the README says: $paragraph" ;;
*) fail "dvp shows no close on exit for SHOWTAIL.DVP" ;;
esac
((status)) || echo PASS
exit $status
