#!/usr/bin/env bash
# Checks that the demo's DOS item starts in DOSBox with the demo's drives (scripts/demo.sh: drive
# D is the build's dos folder): a scripted run picks it and answers its prompt, and DOSBox
# (headless) starts beside the desk and stays, as the item's file asks, until this script ends it.
#
#   check_dos_item.sh SKIPJACK BUILD_DIR
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
skipjack=$(realpath "$1")
build=$(realpath "$2")
work=$(mktemp -d)
desk= dosbox=
cleanup() {  # the processes this script started, if still there
  local pid
  for pid in $dosbox $desk; do kill -KILL "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "check_dos_item: $*" >&2
  cat "$work/trace" >&2 2>/dev/null || true
  exit 1
}
wait_until() {  # TENTHS COMMAND...
  local tenths=$1 i
  shift
  for ((i = 0; i < tenths; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}
started() { grep -q '^start ' "$work/trace" 2>/dev/null; }
gone() { ! kill -0 "$1" 2>/dev/null; }
started_or_ended() { started || gone "$desk"; }

mkdir "$work/home" "$work/tmp"
printf 'text DS\ntext hello > X\nkey Enter\n' >"$work/keys"
cd "$root/examples"
env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" TMPDIR="$work/tmp" SDL_VIDEODRIVER=dummy \
  SDL_AUDIODRIVER=dummy DESK_DRIVES="D=$build/dos" DESK_LAUNCH=spawn DESK_KEYS="$work/keys" \
  DESK_TRACE="$work/trace" "$skipjack" demo.mdf >"$work/output" 2>&1 </dev/null &
desk=$!
wait_until 600 started_or_ended
started || fail "the item was not started: $(cat "$work/output")"
# The prompt's answer is the field's 63 cells, blanks after the text included.
parms=$(printf '%-63s' 'hello > X')
grep -qxF "start len=01A0 drive=D dir=\"\\\\\" parms=\"$parms\" program=\"D:\\\\SHOWTAIL.COM\" -> 40010000" \
  "$work/trace" || fail "the DOS item did not start"
dosbox=$(pgrep -P "$desk" -x dosbox) || fail "no DOSBox runs beside the desk"
kill -KILL "$dosbox"
wait_until 200 gone "$desk" || fail "the desk did not end after DOSBox"
wait "$desk" || fail "skipjack ended with status $?"
desk= dosbox=
