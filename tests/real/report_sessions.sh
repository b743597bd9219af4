#!/usr/bin/env bash
# Runs every session under tests/sessions with the real-mode build under dosrun, each run
# appending its figures to REPORT (one line a run, see tools/dosrun/run_report.h).
#
#   report_sessions.sh DOSRUN SKIPJACK.COM REPORT
#
# Exits 1 when a session did not give its expected results, naming it on standard error.
set -u
dosrun=$(realpath "$1")
com=$(realpath "$2")
report=$(realpath -m "$3")
sessions=$(dirname "$(realpath "$0")")/../sessions
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The session runner starts `RUNNER SKIPJACK.COM ARG`: this runner adds the report.
printf '#!/bin/sh\nexec "%s" --report "%s" "$@"\n' "$dosrun" "$report" >"$work/dosrun"
chmod +x "$work/dosrun"
: >"$report"
failed=0
for session in "$sessions"/*/; do
  if ! "$sessions/run_session.sh" "$work/dosrun" "$session" "$com" >"$work/out" 2>&1; then
    echo "report_sessions: $(basename "$session") did not give its expected results" >&2
    failed=1
  fi
done
exit $failed
