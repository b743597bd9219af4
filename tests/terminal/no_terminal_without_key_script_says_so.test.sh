#!/usr/bin/env bash
# Without a terminal (a new session, so no controlling one, and no terminal on the standard
# streams) and without a key script, skipjack starts no program that cannot be used: one line on
# standard error says so and how to give keys, and the exit code is 2. With a key script the same
# run works.
set -u
skipjack=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
printf ':MENU TITLE=T\n:ITEM ID=AA DESC=A DVP=A.DVP\n' > menu.mdf
status=0
env -u DESK_KEYS setsid -w "$skipjack" menu.mdf </dev/null >out 2>err || status=$?
expected='skipjack: no keys: there is no terminal to read them from; give a key script with DESK_KEYS=FILE (man skipjack)'
failed=0
[[ $status == 2 ]] || { echo "FAIL: exit status $status, expected 2"; failed=1; }
[[ "$(cat err)" == "$expected" && $(wc -l <err) == 1 ]] ||
  { echo "FAIL: standard error: $(cat err)"; failed=1; }
[[ ! -s out ]] || { echo "FAIL: the program started: $(cat out)"; failed=1; }
status=0
DESK_KEYS=/dev/null setsid -w "$skipjack" menu.mdf </dev/null >out 2>err || status=$?
[[ $status == 0 && "$(cat out)" == $'SKIPJACK Version 1.2\r' ]] ||
  { echo "FAIL: with a key script: exit $status, $(cat out) $(cat err)"; failed=1; }
((failed)) || echo PASS
exit $failed
