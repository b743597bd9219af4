#!/usr/bin/env bash
# The DOS release as a DESQview user gets it: names in 8.3 capitals; every text with CR LF line
# ends, at most 80 columns (FILE_ID.DIZ: 10 lines of 45); every .DVP shown by dvp without a
# problem; the unpacked SKIPJACK.COM and SAMPLE.MDF under dosrun with a key script (the menu, a
# pick, its start) and, in DOSBox, as a DOS program without DESQview.
#
#   check_dos_release.sh FOLDER DOSRUN DVP DOSBOX_RUN_SCRIPT
# FOLDER holds SKIPJACK-VERSION-DOS.ZIP.
set -uo pipefail
zip=$(realpath "$1"/SKIPJACK-*-DOS.ZIP)
dosrun=$(realpath "$2")
dvp=$(realpath "$3")
dosbox_run=$(realpath "$4")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
fail() {
  echo "FAIL: $*"
  status=1
}
drive=$work/c
mkdir "$drive"
unzip -q "$zip" -d "$drive" || { fail "unzip $zip"; exit 1; }
cd "$drive"

[[ "$(ls | tr '\n' ' ')" == "DIR.DVP EDIT.DVP FILE_ID.DIZ LICENSE.TXT PROMPT.DVP SAMPLE.MDF SK-PIF.DVP SKIPJACK.COM SKIPJACK.DOC " ]] ||
  fail "the archive holds: $(ls | tr '\n' ' ')"
for name in *; do
  [[ $name =~ ^[A-Z0-9_-]{1,8}(\.[A-Z0-9_-]{1,3})?$ ]] || fail "$name is not an 8.3 name in capitals"
done

# Texts: CR LF at every line's end and nowhere else, no tab, at most WIDTH columns.
check_text() {
  local file=$1 width=$2
  [[ $(tail -c 2 "$file" | od -An -c | tr -d ' ') == '\r\n' ]] || fail "$file does not end in CR LF"
  [[ $(tr -cd '\n' <"$file" | wc -c) == $(tr -cd '\r' <"$file" | wc -c) ]] ||
    fail "$file has a line end that is not CR LF"
  grep -q $'[^\r]$\|\r.' "$file" && fail "$file has a CR or LF alone"
  LC_ALL=C awk -v width="$width" -v file="$file" '{ sub(/\r$/, "") }
    length($0) > width { printf "FAIL: %s line %d has %d columns\n", file, NR, length($0); bad = 1 }
    /\t/ { printf "FAIL: %s line %d has a tab\n", file, NR; bad = 1 } END { exit bad }' "$file" ||
    status=1
}
for text in SKIPJACK.DOC SAMPLE.MDF LICENSE.TXT; do check_text "$text" 80; done
check_text FILE_ID.DIZ 45
(($(wc -l <FILE_ID.DIZ) <= 10)) || fail "FILE_ID.DIZ has more than 10 lines"
# Code page 437: the manual reads as such (iconv fails on bytes it cannot map).
iconv -f CP437 -t UTF-8 SKIPJACK.DOC >/dev/null || fail "SKIPJACK.DOC is not code page 437"

for file in *.DVP; do
  "$dvp" show --json "$file" | grep -qF '"problems":[]' || fail "dvp show finds a problem in $file: $("$dvp" show "$file" | grep -iv '^[0-9a-f]\{3\}h ')"
done
"$dvp" show SK-PIF.DVP >"$work/pif"
for line in '024h program: "C:\SKIPJACK\SKIPJACK.COM"' '022h min-memory: 26 K' '064h drive: C' \
  '065h dir: "\SKIPJACK"' '0A5h params: "SAMPLE.MDF"'; do
  grep -qxF "$line" "$work/pif" || fail "SK-PIF.DVP lacks $line"
done

# The menu under dosrun, drive C the unpacked folder: DR picks "Folder listing", whose PARM
# fills in the parameters.
printf 'text DR\n' >"$work/keys"
out=$(DESK_DRIVES="C=$drive" DESK_KEYS="$work/keys" DESK_LAUNCH=none DESK_TRACE="$work/trace" \
  DESK_SCREEN="$work/screen" "$dosrun" SKIPJACK.COM SAMPLE.MDF </dev/null 2>&1)
[[ $out == $'SKIPJACK Version 1.2\r' ]] || fail "SKIPJACK.COM wrote: $out"
for item in "DOS tools" "DOS prompt      DP" "Edit a file     ED" "Folder listing  DR"; do
  grep -qF "$item" "$work/screen" || fail "the menu lacks \"$item\""
done
grep -qxF 'start len=01A0 drive=C dir="\\" parms="/C DIR /P" program="C:\\COMMAND.COM" -> 40010000' \
  "$work/trace" || fail "the pick did not start: $(grep '^start' "$work/trace")"

# In DOSBox, without DESQview: the version message and ERRORLEVEL 0.
"$dosbox_run" SKIPJACK.COM SAMPLE.MDF || fail "SKIPJACK.COM SAMPLE.MDF in DOSBox"
((status)) || echo PASS
exit $status
