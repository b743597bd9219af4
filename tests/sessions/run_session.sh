#!/usr/bin/env bash
# Runs one whole session of the host build and compares what it produced with the expected files.
#
#   run_session.sh SKIPJACK SESSION_DIR
#   run_session.sh DOSRUN SESSION_DIR SKIPJACK.COM    (the real-mode build: `DOSRUN SKIPJACK.COM ARG`)
#
# The session folder is copied to a scratch folder that becomes drive C and the current directory
# (C:\), so traces never hold host paths. Files of a session:
#   args             the program's one argument (default: menu.mdf); an empty file: no argument
#   env              extra DESK_* settings, one NAME=VALUE a line (DESK_LAUNCH defaults to none)
#   keys             the key script (none: an empty one, /dev/null: the desk has no keys at all)
#   expected.trace   the trace, compared always
#   expected.screen  the screens, compared when present
#   expected.svg     the screen picture (colours too) at the last wait, compared when present
#   expected.stdout  standard output (CR LF line ends), compared when present
#   expected.exit    the exit code (default 0)
#   expected.marker  the file `marker` that a started program wrote, compared when present
#   prepare          a script run in the scratch folder before the program (file modes, say)
# With UPDATE=1 the expected files are rewritten from the run instead: the trace and the screens
# always, standard output, the picture and the marker when the session has them.
set -u
program=$(realpath "$1")
session=$(realpath "$2")
runner=("$program")
[[ $# -ge 3 ]] && runner+=("$(realpath "$3")")
name=$(basename "$session")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp -a "$session"/. "$scratch"/
cd "$scratch"

[[ -x prepare ]] && ./prepare

arguments=(menu.mdf)
if [[ -f args ]]; then
  if [[ -s args ]]; then arguments=("$(head -n 1 args)"); else arguments=(); fi
fi
settings=(DESK_DRIVES="C=$scratch" DESK_LAUNCH=none DESK_TRACE="$scratch/out.trace"
          DESK_SCREEN="$scratch/out.screen" DESK_SVG="$scratch/out.svg")
if [[ -f keys ]]; then settings+=(DESK_KEYS="$scratch/keys"); else settings+=(DESK_KEYS=/dev/null); fi
if [[ -f env ]]; then
  while IFS= read -r line; do [[ -n "$line" ]] && settings+=("$line"); done < env
fi

env -u DESK_DV -u DESK_KEYS "${settings[@]}" timeout 20 "${runner[@]}" "${arguments[@]}" \
  > out.stdout 2> out.stderr < /dev/null
status=$?
echo "$status" > out.exit
# Started programs write their working directory as a host path: show it as drive C.
# They run side by side, so the order of their lines is not part of the result.
[[ -f marker ]] && sed "s|$scratch|C:|g" marker | LC_ALL=C sort > marker.sorted && mv marker.sorted marker

failed=0
compare() {  # expected actual
  local expected=$1 actual=$2
  if [[ "${UPDATE:-}" == 1 ]]; then
    cp "$actual" "$session/$expected"
    return
  fi
  if ! cmp -s "$session/$expected" "$actual"; then
    echo "session $name: $expected differs:"
    diff -u "$session/$expected" "$actual" | head -n 80
    failed=1
  fi
}
compare expected.trace out.trace
[[ -f "$session/expected.screen" || "${UPDATE:-}" == 1 ]] && compare expected.screen out.screen
[[ -f "$session/expected.stdout" ]] && compare expected.stdout out.stdout
[[ -f "$session/expected.svg" ]] && compare expected.svg out.svg
[[ -f "$session/expected.marker" ]] && compare expected.marker marker
expected_exit=0
[[ -f "$session/expected.exit" ]] && expected_exit=$(cat "$session/expected.exit")
if [[ "${UPDATE:-}" != 1 && "$status" != "$expected_exit" ]]; then
  echo "session $name: exit code $status, expected $expected_exit"
  cat out.stderr
  failed=1
fi
exit $failed
