#!/usr/bin/env bash
# Fails every call of each kind that a session makes, one run for each, in both builds, and checks
# each run against the table of expected outcomes.
#
#   fault_sweep.sh SKIPJACK DOSRUN SKIPJACK.COM SESSION_DIR OUTCOMES [FOLDER]
#
# SESSION_DIR is a folder of tests/sessions (its menu, program information files, key script and
# env are used; its expected files are not). Its files lie in the root of drive C, or in C:\FOLDER,
# which is then the current directory. For each call that DESK_FAULTS can fail, the sweep
# runs the session with CALL:1, CALL:2, ... until the trace shows no `fault CALL N` line: the
# calls of that kind are counted so, and for the kinds that have trace lines of their own the
# count must equal theirs in the run without faults. Every run must
#   - end within its time limit, through DOS (the trace's last line `exit HH`, its exit code HH),
#   - give the same trace, exit code and standard error in both builds,
#   - leave every file of the session as it was (their hashes before and after),
#   - send no message to a handle that is no object the desk made (20000000 and up),
#   - have the outcome its row in OUTCOMES gives.
# A malformed list must stop both builds before the program starts: exit code 2, the message on
# standard error, an empty trace.
# OUTCOMES has one row per failed call, `CALL N EXIT KIND TEXT`, in any order; # starts a comment:
#   stop          the I/O-error stop: "I/O error EXIT, program stopped." on standard error,
#                 no box after the fault, no end-of-run release
#   fatal TEXT    a fatal box: the first box after the fault holds TEXT, and the run ends
#                 right after it, without the end-of-run release
#   box TEXT      a box that is not fatal: the first box after the fault holds TEXT, and the run
#                 ends later through the end-of-run release (free 20000000, exit 00)
#   quiet TEXT    no box after the fault: the program goes on, and the run ends through the
#                 end-of-run release; TEXT is what happens next: the lines right after the failed
#                 call's own trace line (after the fault line for a call that has none), each
#                 given by its start, separated by " | "
#   end           the program ends at once: the line after the fault is `exit EXIT`, and
#                 nothing is on standard error
# Every call made must have its row, and every row must be a call made.
# With RECORD=1 the sweep prints a draft of OUTCOMES from what the runs did instead of checking.
set -u
skipjack=$(realpath "$1")
dosrun=$(realpath "$2")
com=$(realpath "$3")
session=$(realpath "$4")
outcomes=$(realpath -m "$5")
folder=${6:-}
name=$(basename "$session")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
record=${RECORD:-}

calls=(shrink write open read close getcwd newwindow newkeyboard start readkey)
# The trace lines of the kinds that have their own: one line per call.
declare -A own_line=([open]='^open ' [write]='^stdout ' [newwindow]='^newwindow '
                     [newkeyboard]='^newkeyboard ' [start]='^start ' [readkey]='^read ')
# The failed calls that still write their own line after the fault line: a failed start does not.
declare -A failed_line=([open]=1 [write]=1 [newwindow]=1 [newkeyboard]=1 [readkey]=1)
# The messages that name their object by handle.
handled='^(write|stream|writeattr|clear|read|status|free|addflags|removeflags|attach|redraw) '

failures=0
fail() {
  echo "$name: $*"
  failures=$((failures + 1))
}

# run BUILD FAULTS OUT: one run in a fresh copy of the session; OUT.trace, OUT.exit, OUT.stderr.
run() {
  local build=$1 faults=$2 out=$3
  local drive="$work/drive"
  local scratch="$drive/$folder"
  rm -rf "$drive"
  mkdir -p "$scratch"
  cp -a "$session"/. "$scratch"/
  rm -f "$scratch"/expected.*
  (cd "$drive" && find . -type f -exec sha256sum {} + | LC_ALL=C sort > "$work/before")
  local settings=(DESK_DRIVES="C=$drive" DESK_LAUNCH=none DESK_TRACE="$out.trace")
  # Without a script of its own, an empty one: the desk has no keys at all.
  settings+=(DESK_KEYS=/dev/null)
  [[ -f "$scratch/keys" ]] && settings+=(DESK_KEYS="$scratch/keys")
  if [[ -f "$scratch/env" ]]; then
    while IFS= read -r line; do [[ -n "$line" ]] && settings+=("$line"); done < "$scratch/env"
  fi
  [[ -n "$faults" ]] && settings+=(DESK_FAULTS="$faults")
  local runner=("$skipjack")
  [[ $build == dosrun ]] && runner=("$dosrun" "$com")
  local arguments=(menu.mdf)
  if [[ -f "$scratch/args" ]]; then
    if [[ -s "$scratch/args" ]]; then arguments=("$(head -n 1 "$scratch/args")"); else arguments=(); fi
  fi
  (cd "$scratch" && env -u DESK_DV -u DESK_KEYS -u DESK_FAULTS "${settings[@]}" \
    timeout 20 "${runner[@]}" "${arguments[@]}" > "$out.stdout" 2> "$out.stderr" < /dev/null)
  echo $? > "$out.exit"
  touch "$out.trace"
  (cd "$drive" && find . -type f -exec sha256sum {} + | LC_ALL=C sort > "$work/after")
  if ! cmp -s "$work/before" "$work/after"; then
    fail "$build with ${faults:-no fault}: files of the session changed:"
    diff "$work/before" "$work/after" | head -n 10
  fi
}

# The lines after the fault line of CALL N.
after_fault() {
  sed -n "/^fault $1 $2\$/,\$p" "$3" | tail -n +2
}

# check CALL N OUT: the run against its row (or, with RECORD=1, prints a draft row).
check() {
  local call=$1 n=$2 out=$3
  local status
  status=$(cat "$out.exit")
  local after
  after=$(after_fault "$call" "$n" "$out.trace")
  local box
  box=$(grep -m 1 '^errorbox ' <<< "$after")
  local released=no
  [[ "$(tail -n 2 "$out.trace" | head -n 1)" == "free 20000000" ]] && released=yes
  local next=$after
  [[ -n "${failed_line[$call]:-}" ]] && next=$(tail -n +2 <<< "$after")
  if [[ -n "$record" ]]; then
    if grep -q '^I/O error' "$out.stderr"; then
      echo "$call $n $status stop"
    elif [[ "$(head -n 1 <<< "$after")" == exit* ]]; then
      echo "$call $n $status end"
    elif [[ -n "$box" && $released == no ]]; then
      echo "$call $n $status fatal ${box#* bh=C0 }"
    elif [[ -n "$box" ]]; then
      echo "$call $n $status box ${box#* bh=C0 }"
    else
      echo "$call $n $status quiet $(head -n 3 <<< "$next" | cut -c 1-60 | paste -s -d '|' | sed 's/|/ | /g')"
    fi
    return
  fi
  local row
  row=$(grep -v '^[[:space:]]*#' "$outcomes" | awk -v c="$call" -v n="$n" '$1 == c && $2 == n')
  if [[ -z "$row" ]]; then
    fail "$call $n: no row in $(basename "$outcomes")"
    return
  fi
  echo "$call $n" >> "$work/reached"
  local expected_exit kind text
  read -r _ _ expected_exit kind text <<< "$row"
  text=${text%%  #*}  # a comment after two blanks
  [[ "$status" == "$expected_exit" ]] || fail "$call $n: exit code $status, expected $expected_exit"
  local stderr
  stderr=$(cat "$out.stderr")
  case $kind in
    stop)
      [[ "$stderr" == "I/O error $expected_exit, program stopped."$'\r' ]] ||
        fail "$call $n: standard error is \"$stderr\", not the I/O-error report"
      [[ -z "$box" ]] || fail "$call $n: a box after the fault: $box"
      [[ $released == no ]] || fail "$call $n: the I/O-error stop released the window"
      ;;
    fatal | box)
      [[ -z "$stderr" ]] || fail "$call $n: standard error \"$stderr\""
      [[ "$box" == *"$text"* ]] || fail "$call $n: the first box after the fault is \"$box\""
      if [[ $kind == fatal ]]; then
        [[ "$(grep -A 1 -F -- "$box" <<< "$after" | sed -n 2p)" == "exit 00" ]] ||
          fail "$call $n: the run did not end right after the fatal box"
      else
        [[ $released == yes ]] || fail "$call $n: the run did not end through the release"
      fi
      ;;
    quiet)
      [[ -z "$stderr" ]] || fail "$call $n: standard error \"$stderr\""
      [[ -z "$box" ]] || fail "$call $n: a box after the fault: $box"
      local i=1 start
      while IFS= read -r start; do
        local line
        line=$(sed -n "${i}p" <<< "$next")
        [[ "$line" == "$start"* ]] || fail "$call $n: line $i after the call is \"$line\", not \"$start...\""
        i=$((i + 1))
      done < <(sed 's/ | /\n/g' <<< "$text")
      [[ $released == yes ]] || fail "$call $n: the run did not end through the release"
      ;;
    end)
      [[ -z "$stderr" ]] || fail "$call $n: standard error \"$stderr\""
      [[ "$(head -n 1 <<< "$after")" == "exit $(printf '%02X' "$expected_exit")" ]] ||
        fail "$call $n: the program did not end at once"
      ;;
    *) fail "$call $n: unknown outcome $kind" ;;
  esac
}

# The same run in both builds; the trace must end through DOS, within the time limit.
both() {
  local faults=$1 out=$2
  run skipjack "$faults" "$out.skipjack"
  run dosrun "$faults" "$out.dosrun"
  local status
  status=$(cat "$out.skipjack.exit")
  [[ "$status" != 124 ]] || fail "${faults:-no fault}: skipjack did not end within 20 s"
  [[ "$(cat "$out.dosrun.exit")" != 124 ]] || fail "${faults:-no fault}: dosrun did not end within 20 s"
  local last
  last=$(tail -n 1 "$out.skipjack.trace")
  [[ "$last" == "exit $(printf '%02X' "$status")" ]] ||
    fail "${faults:-no fault}: skipjack ended with exit code $status after \"$last\""
  local stray
  stray=$(grep -E "$handled" "$out.skipjack.trace" | grep -v -E "$handled"'2[0-9A-F]{7}( |$)' | head -n 3)
  [[ -z "$stray" ]] || fail "${faults:-no fault}: a message to no object: $stray"
  for part in trace exit stderr; do
    if ! cmp -s "$out.skipjack.$part" "$out.dosrun.$part"; then
      fail "${faults:-no fault}: the builds differ in their $part:"
      diff "$out.skipjack.$part" "$out.dosrun.$part" | cut -c 1-160 | head -n 10
    fi
  done
}

both "" "$work/plain"
for build in skipjack dosrun; do
  run "$build" "open:0" "$work/malformed"
  [[ "$(cat "$work/malformed.exit")" == 2 && ! -s "$work/malformed.trace" &&
     "$(cat "$work/malformed.stderr")" == "$build: DESK_FAULTS: \"open:0\" needs a call number N from 1" ]] ||
    fail "$build with the malformed DESK_FAULTS=open:0 did not stop before the program"
done
: > "$work/reached"
for call in "${calls[@]}"; do
  n=1
  while true; do
    both "$call:$n" "$work/run"
    grep -q -x "fault $call $n" "$work/run.skipjack.trace" || break
    check "$call" "$n" "$work/run.skipjack"
    n=$((n + 1))
  done
  count=$((n - 1))
  if [[ -n "${own_line[$call]:-}" ]]; then
    lines=$(grep -c "${own_line[$call]}" "$work/plain.skipjack.trace")
    [[ $count == "$lines" ]] || fail "$call: $count calls failed, but the trace has $lines"
  fi
  if [[ -z "$record" ]]; then
    if [[ $count == 0 ]]; then
      echo "$name: $call: none made"
    else
      echo "$name: $call: $count made, each failed once in both builds"
    fi
  fi
done

if [[ -z "$record" ]]; then
  while read -r call n _; do
    grep -q -x "$call $n" "$work/reached" || fail "row $call $n names no call the session makes"
  done < <(grep -v '^[[:space:]]*#' "$outcomes" | grep -v '^[[:space:]]*$')
fi
[[ $failures == 0 ]] || echo "$name: $failures failures"
[[ $failures == 0 ]]
