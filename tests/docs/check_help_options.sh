#!/usr/bin/env bash
# Each program answers --help and --version at once, on standard output alone, with exit code 0,
# as its manual page says; --version gives the program's version (src/formats/version.h); and
# skipjack --help lists the same DESK_* settings, one line each, as the manual page's ENVIRONMENT
# and the README's table of the desk's settings.
#
#   check_help_options.sh SKIPJACK DVP SKIPJACK_CHECK
set -uo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
version=$(sed -n 's/^#define SKIPJACK_VERSION "\(.*\)"$/\1/p' "$root/src/formats/version.h")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  echo "FAIL: $*"
  status=1
}

# PROGRAM PAGE VERSION_LINE
check_program() {
  local program=$1 page=$2 version_line=$3 option code
  local name
  name=$(basename "$program")
  for option in --help --version; do
    code=0
    # No menu named after the option exists here: a program that took it for one would complain.
    (cd "$work" && "$program" "$option" </dev/null >out 2>err) || code=$?
    [[ $code == 0 && -s $work/out && ! -s $work/err ]] ||
      fail "$name $option: exit $code, stdout $(wc -c <"$work/out") bytes, stderr: $(cat "$work/err")"
    grep -q "^\.B.* \\\\-\\\\-${option#--}\b" "$root/man/$page" || fail "$page does not give $option"
  done
  (cd "$work" && "$program" --version) | cmp -s - <(printf '%s\n' "$version_line") ||
    fail "$name --version is not \"$version_line\""
  grep -qF "\"$version_line\"" "$root/man/$page" || fail "$page does not show \"$version_line\""
}
skipjack=$(realpath "$1")
check_program "$skipjack" skipjack.1 "SKIPJACK Version $version"
check_program "$(realpath "$2")" dvp.1 "dvp (SKIPJACK Version $version)"
check_program "$(realpath "$3")" skipjack-check.1 "skipjack-check (SKIPJACK Version $version)"

# The DESK_* settings: --help's lines, the manual page's ENVIRONMENT entries, the README's table.
"$skipjack" --help | grep -o '^  DESK_[A-Z]*' | sed 's/^ *//' | sort >"$work/help"
sed -n '/^\.SH ENVIRONMENT/,/^\.SH /p' "$root/man/skipjack.1" | grep -o '^\.B[IR]\? DESK_[A-Z]*' |
  sed "s/^.* //" | sort -u >"$work/manual"
sed -n '/^## The desk.s settings/,/^## /p' "$root/README.md" | grep -o '^| `DESK_[A-Z]*' |
  sed 's/^| `//' | sort >"$work/readme"
[[ -s $work/help ]] || fail "skipjack --help lists no DESK_* setting"
cmp -s "$work/help" "$work/manual" ||
  fail "skipjack --help and man skipjack differ: $(diff "$work/help" "$work/manual" | tr '\n' ' ')"
cmp -s "$work/help" "$work/readme" ||
  fail "skipjack --help and the README differ: $(diff "$work/help" "$work/readme" | tr '\n' ' ')"
((status)) || echo PASS
exit $status
