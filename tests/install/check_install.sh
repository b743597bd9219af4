#!/usr/bin/env bash
# Installs the build into a scratch prefix with `cmake --install` and checks that the programs,
# the manual pages (compressed) and the documentation are in place and work from there.
#
#   check_install.sh BUILD_DIR
set -euo pipefail
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$1" --prefix "$prefix" >/dev/null
status=0
fail() {
  echo "$*" >&2
  status=1
}
for program in skipjack dvp skipjack-check; do
  [[ -x "$prefix/bin/$program" ]] || fail "bin/$program is not installed"
done
for page in man1/skipjack.1.gz man1/dvp.1.gz man1/skipjack-check.1.gz man5/skipjack.5.gz; do
  [[ -f "$prefix/share/man/$page" ]] || fail "share/man/$page is not installed"
done
for file in doc/skipjack/copyright doc/skipjack/changelog.gz doc/skipjack/README.md \
  doc/skipjack/examples/demo.mdf; do
  [[ -f "$prefix/share/$file" ]] || fail "share/$file is not installed"
done
# man finds the pages under the prefix, by section.
for wanted in "1 skipjack" "1 dvp" "1 skipjack-check" "5 skipjack"; do
  read -r section name <<<"$wanted"
  man -M "$prefix/share/man" -w "$section" "$name" >/dev/null 2>&1 ||
    fail "man does not find $name($section) under the prefix"
done
# The installed programs run.
# grep reads the whole help: with -q it could stop early and leave dvp a broken pipe.
"$prefix/bin/dvp" --help | grep '^usage: dvp make' >/dev/null ||
  fail "the installed dvp does not run"
line=$(DESK_DV=none DESK_KEYS=/dev/null "$prefix/bin/skipjack" missing.mdf </dev/null)
[[ "$line" == "This program requires DESQview version 2.01 or later."* ]] ||
  fail "the installed skipjack does not run: $line"
code=0
line=$(cd "$prefix" && "$prefix/bin/skipjack-check" missing.mdf) || code=$?
[[ $code == 2 && "$line" == "missing.mdf: error: Unable to read menu description file." ]] ||
  fail "the installed skipjack-check does not run: $line"
exit $status
