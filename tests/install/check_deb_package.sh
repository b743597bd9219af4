#!/usr/bin/env bash
# The Debian package as a user gets it: lintian finds no error or warning in it, apt-get installs
# it, the installed skipjack runs the installed demo with a key script, the installed dvp shows
# its files, man finds the pages, and removing the package leaves nothing of it. The machine is
# left as it was, also when a check fails.
#
#   check_deb_package.sh FOLDER    (the folder that holds skipjack_VERSION_ARCH.deb)
set -uo pipefail
deb=$(realpath "$1"/skipjack_*_*.deb)
if ((EUID != 0)); then
  echo "installing a package needs root: skipped"
  exit 77
fi
if dpkg -s skipjack >/dev/null 2>&1; then
  echo "skipjack is installed on this machine already: skipped, so as to leave it as it is"
  exit 77
fi
work=$(mktemp -d)
cleanup() {
  dpkg -s skipjack >/dev/null 2>&1 && apt-get purge -y -q skipjack >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT
status=0
fail() {
  echo "FAIL: $*"
  status=1
}

lintian --fail-on error,warning "$deb" 2>/dev/null >"$work/lintian" ||
  fail "lintian: $(cat "$work/lintian")"

export DEBIAN_FRONTEND=noninteractive
# The recommendations stay out: the test installs nothing but the package.
apt-get install -y -q --no-install-recommends "$deb" >"$work/install.log" 2>&1 ||
  { fail "apt-get install: $(cat "$work/install.log")"; exit 1; }
dpkg-deb -c "$deb" | awk '{print substr($6, 2)}' | sed 's:/$::' | grep -v '^$' >"$work/files"

for path in /usr/bin/skipjack /usr/bin/dvp /usr/bin/skipjack-check /usr/share/skipjack/SKIPJACK.COM \
  /usr/share/doc/skipjack/copyright /usr/share/doc/skipjack/changelog.gz \
  /usr/share/doc/skipjack/README.md /usr/share/doc/skipjack/examples/demo.mdf; do
  [[ -f $path ]] || fail "$path is not installed"
done

# The demo: DF picks "Disk space" (no launch: the trace shows the start), then the script ends.
examples=/usr/share/doc/skipjack/examples
printf 'text DF\n' >"$work/keys"
out=$(cd "$examples" && DESK_KEYS="$work/keys" DESK_LAUNCH=none DESK_TRACE="$work/trace" \
  skipjack demo.mdf </dev/null 2>&1)
[[ $out == $'SKIPJACK Version 1.2\r' ]] || fail "the installed skipjack wrote: $out"
grep -qxF 'start len=01A0 drive=C dir="\\usr\\share\\doc\\skipjack\\examples" parms="-h" program="C:\\bin\\df" -> 40010000' \
  "$work/trace" || fail "the demo's pick did not start: $(grep '^start' "$work/trace")"
dvp show "$examples/DF.DVP" | grep -qxF '002h title: "Disk space"' ||
  fail "the installed dvp does not show DF.DVP"
[[ $(man -w skipjack) == /usr/share/man/man1/skipjack.1.gz ]] || fail "man does not find skipjack(1)"
[[ $(man -w 5 skipjack) == /usr/share/man/man5/skipjack.5.gz ]] || fail "man does not find skipjack(5)"

apt-get purge -y -q skipjack >"$work/remove.log" 2>&1 || fail "apt-get purge: $(cat "$work/remove.log")"
dpkg -s skipjack >/dev/null 2>&1 && fail "the package is still installed"
# Every file of the package, and its own folders, are gone.
while read -r path; do
  case $path in
  /usr/share/doc/skipjack* | /usr/share/skipjack* | /usr/bin/* | /usr/share/man/man?/* | \
    /usr/share/lintian/overrides/*)
    [[ -e $path ]] && fail "$path is left after the removal"
    ;;
  esac
done <"$work/files"
((status)) || echo PASS
exit $status
