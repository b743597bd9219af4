#!/usr/bin/env bash
# Makes the fuzz targets' seed corpora from the tests' fixtures: the sessions' description files
# and key scripts, the window streams of their traces, cases of the launch built from their
# items and program information files, and those files and the examples' for dvp_file, and
# hostile titles for outside_text. Seeds are rewritten by name; other files in the corpora
# (the inputs of findings) stay.
set -euo pipefail
cd "$(dirname "$0")"
sessions=../sessions
mkdir -p corpus/description corpus/key_script corpus/window_stream corpus/launch corpus/dvp_file \
  corpus/field_table corpus/outside_text

for dir in "$sessions"/*/; do
  name=$(basename "$dir")
  [[ -f $dir/menu.mdf ]] && cp "$dir/menu.mdf" "corpus/description/$name.mdf"
  [[ -f $dir/keys ]] && cp "$dir/keys" "corpus/key_script/$name.keys"
done
cp ../../examples/demo.mdf corpus/description/example_demo.mdf

# The hex bytes of a trace line's stream as a printf format.
hex_format() { sed -E 's/ -> .*//; s/^stream [0-9A-F]+ //; s/([0-9A-F]{2}) ?/\\x\1/g'; }
byte() { printf "\\x$(printf %02x "$1")"; }

# Window streams: for each window of a session, its rows and columns, then every stream the
# program wrote to it. The own window is 23 rows by 78 columns.
for trace in "$sessions"/*/expected.trace; do
  name=$(basename "$(dirname "$trace")")
  for handle in $(grep -oE '^stream [0-9A-F]+' "$trace" | sort -u | cut -d' ' -f2); do
    size=$(grep -E "^newwindow .* -> $handle\$" "$trace" | head -1 |
      sed -E 's/.*rows=([0-9A-F]+) cols=([0-9A-F]+).*/\1 \2/' || true)
    rows=17 cols=4E
    [[ -n $size ]] && read -r rows cols <<<"$size"
    {
      printf "\\x$rows\\x$cols"
      grep -E "^stream $handle " "$trace" | while read -r line; do
        printf "$(hex_format <<<"$line")"
      done
    } >"corpus/window_stream/$name-${handle:0:4}"
  done
done

# Field tables (the layout is in field_table_fuzz.cpp): each window's streams written at once,
# then steps: a key and a read, a changed byte and a read, a click and a read, the commands and
# a status query, and a read of keys gone.
steps='\x03\x00\x05\x01\x00\x10\x41\x01\x03\x02\x03\x28\x01\x02\x00\x02\x02\x01\x00'
steps+='\x02\x02\x00\x04\x03\x00\x00\x01\x03\x01\x20\x21\x01\x01'
for seed in corpus/window_stream/*; do
  [[ -f $seed ]] || continue
  size=$(($(stat -c %s "$seed") - 2))
  ((size < 1024)) || continue
  {
    head -c 2 "$seed"
    byte $((size % 256)); byte $((size / 256))
    tail -c +3 "$seed"
    printf "$steps"
  } >"corpus/field_table/$(basename "$seed")"
done

# Launch cases (the layout is in launch_case.h): PATH, PARM, DVP, the current drive and
# directory, the program information file, then the prompt's answer.
launch_case() {  # OUTPUT PATH PARM DRIVE DIRECTORY ANSWER FILE
  {
    byte ${#2}; printf '%s' "$2"
    byte ${#3}; printf '%s' "$3"
    byte 7; printf 'APP.DVP'
    byte $(($(printf %d "'$4") - 65)); byte ${#5}; printf '%s' "$5"
    size=$(stat -c %s "$7")
    byte $((size % 256)); byte $((size / 256)); cat "$7"
    printf '%s' "$6"
  } >"corpus/launch/$1"
}
rules=$sessions/launch_rules
launch_case path_with_drive 'D:\APPS\WP' '' C '' '' "$rules/OPEN.DVP"
launch_case path_lower_case 'd:\apps' '' E 'DV' '' "$rules/OPEN.DVP"
launch_case drive_only 'D:' '' E 'DV' '' "$rules/OPEN.DVP"
launch_case no_path '' '' C 'HOME\USER' '' "$rules/OPEN.DVP"
launch_case path_without_drive '\APPS\WP' '' C '' '' "$rules/OPEN.DVP"
launch_case file_keeps_its_own 'D:\APPS' 'ignored' C '' '' "$rules/OWN.DVP"
launch_case parameters_given '' '-a -b' C '' '' "$rules/ASK.DVP"
launch_case parameters_empty '' '' C '' '' "$rules/ASK.DVP"
launch_case prompt_answered '' '?' C '' '/tymp' "$sessions/prompt_accepted/LIST.DVP"
launch_case prompt_empty_answer '' '?' C '' '' "$sessions/prompt_accepted/ED.DVP"
launch_case empty_file '' '' C '' '' "$sessions/dvp_errors/EMPTY.DVP"
launch_case prompt_long_answer '' '?' C '' "$(printf 'x%.0s' {1..255})" "$sessions/prompt_accepted/ED.DVP"
long=$(mktemp)
trap 'rm -f "$long"' EXIT
{ cat "$rules/ASK.DVP"; printf 'y%.0s' {1..184}; } >"$long"
launch_case longer_than_read '' 'given' C '' '' "$long"

# Inputs with a fault list in front (fault_choice.h): FAh, the count, then call, N - 1 and the
# code (0: the call's own) per fault. Calls: 0 open, 1 read, 2 close, 3 write, 4 getcwd, 5 shrink,
# 6 newwindow, 7 newkeyboard, 8 start, 9 readkey.
faulted() {  # OUTPUT INPUT CALL N [CALL N]...
  local output=$1 input=$2
  shift 2
  {
    byte 250; byte $(($# / 2))
    while (($#)); do byte "$1"; byte $(($2 - 1)); byte 0; shift 2; done
    cat "$input"
  } >"$output"
}
demo=corpus/description/example_demo.mdf
faulted corpus/description/fault_open "$demo" 0 1
faulted corpus/description/fault_read "$demo" 1 2
faulted corpus/description/fault_close "$demo" 2 1
for call in 4 6 7 8 9; do
  faulted "corpus/launch/fault_$call" corpus/launch/prompt_answered "$call" 1
done
faulted corpus/launch/fault_close_and_start corpus/launch/parameters_given 2 1 8 1

# Texts for the terminal and tmux: a title with a format job, a format variable and a semicolon
# at its end, escape sequences and BEL, code page 437 letters, a zero inside, and a whole title.
printf '#(touch x) #{session_name};' >corpus/outside_text/formats
printf '\033]0;PWNED\007\033[2J\233' >corpus/outside_text/escapes
printf 'Caf\202 \234 \\;' >corpus/outside_text/code_page
printf 'Old\000   ' >corpus/outside_text/zero
printf 'Title#of#thirty#bytes#no#blank' >corpus/outside_text/whole_title

# Program information files, each after a change (layout in dvp_file_fuzz.cpp): field 6 (the
# drive) set to "C", and field 10 (the text pages) to "2".
for file in "$sessions"/*/*.DVP ../../examples/*.DVP; do
  [[ -f $file ]] || continue
  name=$(basename "$(dirname "$file")")-$(basename "$file" .DVP)
  { byte 6; byte 1; printf C; cat "$file"; } >"corpus/dvp_file/$name"
  { byte 10; byte 1; printf 2; cat "$file"; } >"corpus/dvp_file/$name-pages"
done
