#!/usr/bin/env bash
# skipjack-check over a table of small menus: each error of the menu's loader and each warning of
# the check, with the exact lines it prints (file, line, severity, text) and its exit code.
#
#   check_menus.sh SKIPJACK_CHECK DVP
#
# The menus run in a scratch folder that is drive C and the current directory; drive D is its
# folder d. Host paths in the output are shown as /SCRATCH.
set -uo pipefail
check=$(realpath "$1")
dvp=$(realpath "$2")
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch"
export DESK_DRIVES="C=$scratch;D=$scratch/d"
export PATH=/usr/bin:/bin
unset DESK_DV DESK_KEYS DESK_TRACE DESK_SCREEN DESK_SVG DESK_LAUNCH

# The program information files and programs the menus name.
mkdir d bin APPS DOS FOLDER.DVP
make_dvp() {  # FILE PROGRAM [OPTION VALUE]...
  local file=$1 program=$2
  shift 2
  "$dvp" make "$file" --title Test --program "$program" "$@" || exit 1
}
make_dvp OK.DVP true                             # on the host's PATH
make_dvp ASK.DVP true --params '?'               # parameters supplied at start
make_dvp OWN.DVP true --params -l                # parameters of its own
make_dvp d/ON_D.DVP true                         # on drive D
make_dvp NOPROG.DVP no-such-program              # neither in the directory nor on PATH
make_dvp LOCAL.DVP tool                          # APPS/tool: in the application's directory
make_dvp BYPATH.DVP 'C:\bin\run'                 # bin/run, executable
make_dvp NOTEXEC.DVP 'C:\bin\text'               # bin/text, not executable
make_dvp DOSPROG.DVP ED.EXE                      # DOS/ED.EXE, from the item's PATH
make_dvp DOSLOWER.DVP 'c:\dos\ed.exe'            # the same file, letter case aside
make_dvp DOSGONE.DVP 'C:\DOS\GONE.COM'
make_dvp DOSD.DVP 'D:GAME.BAT'                   # d/GAME.BAT: drive D's root
make_dvp NONAME.DVP ''
make_dvp WORDS.DVP 'ed.exe notes.txt'           # a DOS program with its own arguments
make_dvp WORDSGONE.DVP 'gone.com notes.txt'
make_dvp INTERNAL.DVP 'prompt $p$g'              # COMMAND.COM's own command
make_dvp HOSTWORDS.DVP 'true -x'                 # a host program with its own arguments
# A directory with its own drive and drive byte 00h, as DESQview 1.x wrote it; set sums it again.
own_drive() {  # FILE PROGRAM
  make_dvp "$1" "$2"
  printf '\x00c:\\slbbs\x00' | dd of="$1" bs=1 seek=100 conv=notrunc status=none
  "$dvp" set "$1" --title Test || exit 1
}
own_drive SLBBS.DVP slbbs.com
own_drive SLBBSGONE.DVP gone.com
cp OK.DVP SHORT.DVP && truncate -s 100 SHORT.DVP # its program (24h) and no more
cp OK.DVP SUM.DVP && printf '\x00' | dd of=SUM.DVP bs=1 seek=1 conv=notrunc status=none
# As DESQview 1.x wrote its files: version 00h and no checksum (00h), a zero after the title, and
# parameters of 64 blanks without a zero.
make_dvp DV1.DVP true --dvp-version 0
printf 'Test\x00' | dd of=DV1.DVP bs=1 seek=2 conv=notrunc status=none
printf '%64s' '' | dd of=DV1.DVP bs=1 seek=$((0xA5)) conv=notrunc status=none
mkdir slbbs
touch APPS/tool bin/run bin/text DOS/ED.EXE d/GAME.BAT slbbs/slbbs.com
chmod +x APPS/tool bin/run
ln -s /proc/self/mem UNREAD.MDF # opens, but the read fails
ln -s /proc/self/mem UNREAD.DVP

failures=0
# expect NAME EXIT FILE OUTPUT: the check of FILE prints exactly OUTPUT and nothing on standard
# error, and ends with EXIT.
#
# Menus and outputs are printf formats in single quotes: \n ends a line, \\ is a backslash, \x27
# an apostrophe, \xHH any byte.
expect() {
  local name=$1 exit=$2 file=$3 output=$4
  local actual status wanted
  actual=$("$check" "$file" 2>stderr | sed "s|$scratch|/SCRATCH|g"; exit "${PIPESTATUS[0]}")
  status=$?
  wanted=$(printf "$output")
  if [[ "$actual" != "$wanted" || "$status" != "$exit" || -s stderr ]]; then
    echo "case $name: exit $status (wanted $exit)"
    echo "--- printed:"; printf '%s\n' "$actual"; cat stderr
    echo "--- wanted:"; printf '%s\n' "$wanted"
    failures=$((failures + 1))
  fi
}
# menu NAME EXIT MENU OUTPUT: menu.mdf holds MENU, then as expect.
menu() {
  printf "$3" > menu.mdf
  expect "$1" "$2" menu.mdf "$4"
}
twenty_items=$(for i in $(seq 10 29); do printf ':ITEM ID=%s DESC=Item DVP=OK.DVP\\n' "$i"; done)
lines_2_to_122=$(printf '%.0s\\n' $(seq 2 122))
a_62_times=$(printf 'A%.0s' $(seq 62))
# The checksum of SUM.DVP (whose own is 00h), summed here from its bytes 002h to 170h.
sum=$(od -An -v -tu1 -j2 -N367 SUM.DVP | awk '{ for (i = 1; i <= NF; i++) s += $i }
                                              END { printf "%02Xh", s % 256 }')

# The first fault, exactly as the menu's error box gives it: its lines joined, at the line the
# reader was at (the line the box names, where it names one).
expect missing_file 2 NOFILE.MDF 'NOFILE.MDF: error: Unable to read menu description file.'
expect control_character_in_the_name 2 $'NO\nFILE.MDF' \
  'NO\\x0AFILE.MDF: error: Unable to read menu description file.'
expect read_fails 2 UNREAD.MDF 'UNREAD.MDF:1: error: I/O error 30, program stopped.'
menu tag_before_any_section 2 'TITLE=Main\n' \
  'menu.mdf:1: error: Unknown tag type TITLE at line  1 of menu.mdf'
menu unknown_tag_in_a_section 2 ':MENU\r\nTITLE=Main\r\n\r\n  NAME=x\r\n' \
  'menu.mdf:4: error: Unknown tag type NAME at line  4 of menu.mdf'
menu unknown_header 2 ':MENU TITLE=Main\n:ITEMS ID=AB\n' \
  'menu.mdf:2: error: Unknown tag type :ITEMS at line  2 of menu.mdf'
menu tag_of_the_other_section 2 ':MENU TITLE=Main DVP=OK.DVP\n' \
  'menu.mdf:1: error: Unknown tag type DVP at line  1 of menu.mdf'
menu lone_equals_sign 2 ':MENU TITLE=Main\nAUTOEND = Y\n' \
  'menu.mdf:2: error: Unknown tag type = at line  2 of menu.mdf'
menu fault_past_line_99 2 ':MENU TITLE=Main\n'"$lines_2_to_122"'NAME=x\n' \
  'menu.mdf:123: error: Unknown tag type NAME at line 123 of menu.mdf'
menu odd_bytes_in_a_tag 2 ':MENU TITLE=Main\nN\x82ME=x\n' \
  'menu.mdf:2: error: Unknown tag type N\\x82ME at line  2 of menu.mdf'
menu title_too_long 2 ':MENU TITLE=\x27Twenty-nine characters, quoted\x27\n' \
  'menu.mdf:1: error: Error in TITLE value at line  1 of menu.mdf'
menu id_of_three_characters 2 ':MENU TITLE=Main\n:ITEM\n  ID=ABC DESC=x DVP=OK.DVP\n' \
  'menu.mdf:3: error: Error in ID value at line  3 of menu.mdf'
menu path_too_long 2 ':ITEM ID=AB DESC=x DVP=OK.DVP\nPATH=C:\\'"$a_62_times"'\n' \
  'menu.mdf:2: error: Error in PATH value at line  2 of menu.mdf'
menu menu_without_title 2 ':MENU\nFORCOLOR=WHITE\n\n:ITEM ID=AB DESC=x DVP=OK.DVP\n' \
  'menu.mdf:4: error: Missing tag at line  4 of menu.mdf'
menu item_without_dvp_ended_by_a_header 2 ':ITEM ID=AB DESC=x\n:ITEM ID=CD DESC=y DVP=OK.DVP\n' \
  'menu.mdf:2: error: Missing tag at line  2 of menu.mdf'
menu last_item_without_desc 2 ':ITEM ID=AB DESC=x DVP=OK.DVP\n:ITEM ID=CD DVP=OK.DVP\n\n\n' \
  'menu.mdf:4: error: Missing tag at line  4 of menu.mdf'
menu no_such_colour 2 ':MENU TITLE=Main\nFORCOLOR=GRAY BKGCOLOR=BLUE\n' \
  'menu.mdf:2: error: Invalid forcolor or bkgcolor specification at line  2 of menu.mdf'
menu background_past_the_first_eight 2 ':MENU TITLE=Main\nFORCOLOR=BLUE\nBKGCOLOR=YELLOW\n' \
  'menu.mdf:3: error: Invalid forcolor or bkgcolor specification at line  3 of menu.mdf'
menu one_colour_of_two 2 ':MENU TITLE=Main\nFORCOLOR=WHITE\n\n:ITEM ID=AB DESC=x DVP=OK.DVP\n' \
  'menu.mdf:4: error: Missing forcolor or bkgcolor specification in menu.mdf'
menu twenty_first_item 2 ':MENU TITLE=Main\n'"$twenty_items"':ITEM ID=XX DESC=x DVP=OK.DVP\n' \
  'menu.mdf:22: error: :ITEM limit exceeded in description file menu.mdf'
menu first_fault_only 2 'NAME=x\nOTHER=y\n' \
  'menu.mdf:1: error: Unknown tag type NAME at line  1 of menu.mdf'

# Menus that load: nothing to say, or a warning for each thing that picking an item would run
# into, at the line of the item's :ITEM.
menu clean 0 ':MENU TITLE=Main FORCOLOR=WHITE BKGCOLOR=BLUE
:ITEM ID=OK DESC=x DVP=OK.DVP
:ITEM ID=AS DESC=x DVP=ASK.DVP PARM=? PARMPROMPT=\x27Which one?\x27
:ITEM ID=PA DESC=x DVP=ASK.DVP PARM=-v
:ITEM ID=D1 DESC=x DVP=D:\\ON_D.DVP
:ITEM ID=D2 DESC=x DVP=d:on_d.dvp
:ITEM ID=LO DESC=x DVP=LOCAL.DVP PATH=C:\\APPS
:ITEM ID=BP DESC=x DVP=BYPATH.DVP
:ITEM ID=E1 DESC=x DVP=DOSPROG.DVP PATH=C:\\DOS
:ITEM ID=E2 DESC=x DVP=DOSLOWER.DVP
:ITEM ID=E3 DESC=x DVP=DOSD.DVP
' ''
menu empty_file 0 '' ''
menu dvp_not_found 1 ':ITEM ID=AB DESC=x DVP=GONE.DVP\n:ITEM ID=CD DESC=x DVP=D:\\NO\\GONE.DVP\n' \
  'menu.mdf:1: warning: item AB: program information file "GONE.DVP" not found (/SCRATCH/GONE.DVP)
menu.mdf:2: warning: item CD: program information file "D:\\NO\\GONE.DVP" not found (/SCRATCH/d/NO/GONE.DVP)'
menu dvp_name_in_odd_bytes 1 ':ITEM ID=AB DESC=x DVP=CAF\x82.DVP\n' \
  'menu.mdf:1: warning: item AB: program information file "CAF\\x82.DVP" not found (/SCRATCH/CAF\\x82.DVP)'
menu dvp_unreadable 1 ':ITEM ID=AB DESC=x DVP=FOLDER.DVP\n:ITEM ID=CD DESC=x DVP=UNREAD.DVP\n' \
  'menu.mdf:1: warning: item AB: program information file "FOLDER.DVP": cannot read /SCRATCH/FOLDER.DVP: Is a directory
menu.mdf:2: warning: item CD: program information file "UNREAD.DVP": cannot read /SCRATCH/UNREAD.DVP: Input/output error'
menu dvp_of_undocumented_size 1 ':MENU TITLE=Main\n:ITEM ID=AB DESC=x DVP=SHORT.DVP\n' \
  'menu.mdf:2: warning: item AB: program information file "SHORT.DVP": the size is 100 bytes, not one of the documented 382, 394 or 416'
menu dvp_in_the_shapes_desqview_1_wrote 0 ':ITEM ID=AB DESC=x DVP=DV1.DVP\n' ''
menu dvp_with_a_wrong_checksum 1 ':ITEM ID=AB DESC=x DVP=SUM.DVP\n' \
  'menu.mdf:1: warning: item AB: program information file "SUM.DVP": the checksum at 001h is 00h, but bytes 002h to 170h sum to '"$sum"
menu host_program_not_found 1 ':ITEM ID=NP DESC=x DVP=NOPROG.DVP PATH=C:\\APPS
:ITEM ID=LO DESC=x DVP=LOCAL.DVP
:ITEM ID=NX DESC=x DVP=NOTEXEC.DVP
:ITEM ID=NN DESC=x DVP=NONAME.DVP
' 'menu.mdf:1: warning: item NP: program "no-such-program" of "NOPROG.DVP" not found (not in C:\\APPS, nor on PATH)
menu.mdf:2: warning: item LO: program "tool" of "LOCAL.DVP" not found (not in C:\\, nor on PATH)
menu.mdf:3: warning: item NX: program "C:\\bin\\text" of "NOTEXEC.DVP" not found (no executable file /SCRATCH/bin/text)
menu.mdf:4: warning: item NN: program information file "NONAME.DVP" names no program'
menu dos_program_not_found 1 ':ITEM ID=E1 DESC=x DVP=DOSPROG.DVP\n:ITEM ID=E2 DESC=x DVP=DOSGONE.DVP PATH=C:\\DOS\n' \
  'menu.mdf:1: warning: item E1: DOS program "ED.EXE" of "DOSPROG.DVP" not found (no file C:\\ED.EXE, /SCRATCH/ED.EXE)
menu.mdf:2: warning: item E2: DOS program "C:\\DOS\\GONE.COM" of "DOSGONE.DVP" not found (no file C:\\DOS\\GONE.COM, /SCRATCH/DOS/GONE.COM)'
# The program field is a DOS command line: its first word is looked for; COMMAND.COM's own
# commands need nothing. A directory's own drive is the application's drive.
menu program_field_command_lines 0 ':ITEM ID=W1 DESC=x DVP=WORDS.DVP PATH=C:\\DOS
:ITEM ID=IN DESC=x DVP=INTERNAL.DVP
:ITEM ID=HW DESC=x DVP=HOSTWORDS.DVP
:ITEM ID=SL DESC=x DVP=SLBBS.DVP
' ''
menu program_field_first_word_not_found 1 ':ITEM ID=W2 DESC=x DVP=WORDSGONE.DVP PATH=C:\\DOS
:ITEM ID=SG DESC=x DVP=SLBBSGONE.DVP
' 'menu.mdf:1: warning: item W2: DOS program "gone.com" of "WORDSGONE.DVP" not found (no file C:\\DOS\\gone.com, /SCRATCH/DOS/gone.com)
menu.mdf:2: warning: item SG: DOS program "gone.com" of "SLBBSGONE.DVP" not found (no file c:\\slbbs\\gone.com, /SCRATCH/slbbs/gone.com)'
menu parm_never_used 1 ':ITEM ID=AB DESC=x DVP=OWN.DVP PARM=/tmp\n:ITEM ID=CD DESC=x DVP=OK.DVP PARM=?\n' \
  'menu.mdf:1: warning: item AB: PARM is never used: the parameters of "OWN.DVP" are "-l", not "?"
menu.mdf:2: warning: item CD: PARM is never used: the parameters of "OK.DVP" are "", not "?"'
menu parmprompt_never_shown 1 ':ITEM ID=AB DESC=x DVP=ASK.DVP PARMPROMPT=Which?
:ITEM ID=CD DESC=x DVP=ASK.DVP PARM=/tmp PARMPROMPT=Which?
' 'menu.mdf:1: warning: item AB: PARMPROMPT is never shown: PARM is not "?"
menu.mdf:2: warning: item CD: PARMPROMPT is never shown: PARM is not "?"'
menu ids_that_take_the_same_keys 1 ':ITEM ID=AB DESC=x DVP=OK.DVP
:ITEM ID=CD DESC=x DVP=OK.DVP

:ITEM ID=AB DESC=x DVP=OK.DVP
:ITEM ID=cD DESC=x DVP=OK.DVP
:ITEM ID=Cd DESC=x DVP=OK.DVP
' 'menu.mdf:4: warning: item AB: ID "AB" is also the ID of the item at line 1: its keys pick that item, never this one
menu.mdf:5: warning: item cD: ID "cD" differs only in letter case from "CD" of the item at line 2: its keys pick that item, never this one
menu.mdf:6: warning: item Cd: ID "Cd" differs only in letter case from "CD" of the item at line 2: its keys pick that item, never this one'
menu every_warning_of_one_item_in_order 1 ':MENU TITLE=Main
{ one item over three lines }
:ITEM ID=AB DESC=x DVP=OK.DVP
:ITEM ID=ab DESC=x
  DVP=SUM.DVP PATH=C:\\APPS PARM=x
  PARMPROMPT=y
' 'menu.mdf:4: warning: item ab: program information file "SUM.DVP": the checksum at 001h is 00h, but bytes 002h to 170h sum to '"$sum"'
menu.mdf:4: warning: item ab: PARM is never used: the parameters of "SUM.DVP" are "", not "?"
menu.mdf:4: warning: item ab: PARMPROMPT is never shown: PARM is not "?"
menu.mdf:4: warning: item ab: ID "ab" differs only in letter case from "AB" of the item at line 3: its keys pick that item, never this one'

# The command line: one file name, else the usage and exit code 2.
for arguments in "" "a.mdf b.mdf" "--frob"; do
  # shellcheck disable=SC2086
  "$check" $arguments >stdout 2>stderr
  status=$?
  if [[ $status != 2 || -s stdout || "$(cat stderr)" != $'usage: skipjack-check MENU.MDF\n       skipjack-check --help | --version' ]]; then
    echo "command line \"$arguments\": exit $status, not the usage and exit code 2"
    failures=$((failures + 1))
  fi
done

# A malformed DESK_DRIVES stops the check as it stops the menu: the desk's message, exit code 2.
DESK_DRIVES="C=$scratch/none" "$check" menu.mdf >stdout 2>stderr
status=$?
wanted="skipjack-check: DESK_DRIVES: the folder of drive C, $scratch/none, is not a directory"
if [[ $status != 2 || -s stdout || "$(cat stderr)" != "$wanted" ]]; then
  echo "malformed DESK_DRIVES: exit $status, $(cat stderr)"
  failures=$((failures + 1))
fi

if ((failures > 0)); then
  echo "$failures cases failed"
  exit 1
fi
