#!/usr/bin/env bash
# DOS programs that the desk starts in DOSBox, for real: a scripted run of the host build picks an
# item whose program information file names the tail probe (tests/real/tail_probe.cpp), DOSBox
# runs headless (SDL's dummy video and audio drivers), and the probe writes its command tail to
# TAIL.OUT and its current drive and directory to CWD.OUT, which the case checks byte for byte.
#
#   dosbox_launch.sh SKIPJACK DVP TAILPROB.COM CASE
#
# Drive C is a scratch folder holding C:\BIN\TAILPROB.COM, C:\WORK, the menu and its program
# information files; the key script, trace, screens, DOSBox's home and the desk's private folders
# lie outside it. Every run is bounded by a timeout.
set -euo pipefail
skipjack=$(realpath "$1")
dvp=$(realpath "$2")
probe=$(realpath "$3")
case=$4
seconds=60

if ! command -v dosbox >/dev/null; then
  echo "dosbox_launch: dosbox is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi
work=$(mktemp -d)
started=()  # the processes this script started, ended by their ids if still running at the end
cleanup() {
  local pid
  for pid in "${started[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/c/BIN" "$work/c/WORK" "$work/home" "$work/tmp"
cp "$probe" "$work/c/BIN/TAILPROB.COM"
cd "$work/c"

fail() {
  echo "dosbox_launch $case: $*" >&2
  echo "--- trace:" >&2
  cat "$work/trace" >&2 2>/dev/null || true
  echo "--- output:" >&2
  cat "$work/output" >&2 2>/dev/null || true
  exit 1
}

# make_dvp FILE CLOSE_ON_EXIT OPTIONS...: `dvp make FILE OPTIONS...`, then the close-on-exit byte
# at 17Ch (00 or 01).
make_dvp() {
  local file=$1 close=$2
  shift 2
  "$dvp" make "$file" --title 'Tail probe' "$@" >/dev/null
  printf "\\x$close" | dd of="$file" bs=1 seek=$((0x17C)) conv=notrunc status=none
}

# The desk's settings of every run: spawn mode with the key script, headless DOSBox.
settings=(HOME="$work/home" TMPDIR="$work/tmp" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
          DESK_DRIVES="C=$work/c" DESK_LAUNCH=spawn DESK_KEYS="$work/keys"
          DESK_TRACE="$work/trace" DESK_SCREEN="$work/screen")

# run [NAME=VALUE...]: the menu with the key script, to its end (in spawn mode the desk waits for
# DOSBox there), with extra settings.
run() {
  local status=0
  env -u DISPLAY -u WAYLAND_DISPLAY "${settings[@]}" "$@" \
    timeout --kill-after=5 "$seconds" "$skipjack" menu.mdf >"$work/output" 2>&1 </dev/null ||
    status=$?
  ((status == 0)) || fail "skipjack ended with status $status"
}

# expect_file NAME BYTES: the file holds exactly BYTES (printf escapes).
expect_file() {
  [[ -f $1 ]] || fail "the probe wrote no $1"
  cmp -s <(printf "$2") "$1" || fail "$1 holds $(od -An -c "$1"), not $(printf "$2" | od -An -c)"
}

expect_trace_line() {
  grep -qxF -- "$1" "$work/trace" || fail "the trace has no line: $1"
}

# wait_until TENTHS COMMAND...: true once COMMAND succeeds, false when TENTHS tenths of a second
# have gone by first.
wait_until() {
  local tenths=$1 i
  shift
  for ((i = 0; i < tenths; i++)); do
    "$@" && return 0
    sleep 0.1
  done
  "$@"
}
menu_ended() { [[ $(tail -n 1 "$work/trace" 2>/dev/null) == 'exit 00' ]]; }
gone() { ! kill -0 "$1" 2>/dev/null; }

# Every file of drive C, so a case can show that nothing else was made.
files_of_c() { find . -type f | LC_ALL=C sort; }

expect_no_private_folder() {
  [[ -z $(ls -A "$work/tmp") ]] || fail "the desk left its private folder: $(ls "$work/tmp")"
}

case $case in
item_with_path_runs_in_its_directory_with_its_parameters)
  # The item's PATH gives drive and directory; the file's parameters go to the probe as they are.
  make_dvp PROBE.DVP 01 --program 'C:\BIN\TAILPROB.COM' --params 'one  two'
  printf ':MENU TITLE=DOS\r\n:ITEM ID=PR DESC=Probe DVP=PROBE.DVP PATH=C:\\WORK\r\n' >menu.mdf
  printf 'text PR\n' >"$work/keys"
  run
  expect_file WORK/TAIL.OUT ' one  two'
  expect_file WORK/CWD.OUT 'C:\\WORK'
  expect_trace_line 'start len=01A0 drive=C dir="\\WORK" parms="one  two" program="C:\\BIN\\TAILPROB.COM" -> 40010000'
  expect_no_private_folder
  ;;
prompt_answer_is_the_command_tail)
  # Typed into the prompt; no PATH: the current drive and directory, C:\ (the host's working
  # directory is drive C's folder).
  make_dvp ASK.DVP 01 --program 'C:\BIN\TAILPROB.COM' --params '?'
  printf ':MENU TITLE=DOS\r\n:ITEM ID=AS DESC=Ask DVP=ASK.DVP PARM=?\r\n' >menu.mdf
  printf 'text AS\ntext hello  world\nkey Enter\n' >"$work/keys"
  run
  # The prompt's read is the field's 63 cells, blanks after the text included.
  expect_file TAIL.OUT " $(printf '%-63s' 'hello  world')"
  expect_file CWD.OUT 'C:\\'
  expect_no_private_folder
  ;;
shell_characters_and_a_line_end_arrive_as_bytes_and_make_no_file)
  # An answer that DOSBox's shell would take for redirections, a pipe, a variable and a second
  # command line: the probe gets those very bytes, and no file X or Y (nor any other) appears.
  make_dvp ASK.DVP 01 --program 'C:\BIN\TAILPROB.COM' --params '?'
  printf ':MENU TITLE=DOS\r\n:ITEM ID=AS DESC=Ask DVP=ASK.DVP PATH=C:\\WORK PARM=?\r\n' >menu.mdf
  # "> X | Y %PATH%" CR LF, as the prompt's read returns it.
  printf 'text AS\nread 3E 20 58 20 7C 20 59 20 25 50 41 54 48 25 0D 0A\n' >"$work/keys"
  before=$(files_of_c)
  run
  expect_file WORK/TAIL.OUT ' > X | Y %%PATH%%\r\n'
  expect_file WORK/CWD.OUT 'C:\\WORK'
  made=$(comm -13 <(echo "$before") <(files_of_c))
  [[ $made == $'./WORK/CWD.OUT\n./WORK/TAIL.OUT' ]] || fail "the run made other files: $made"
  ;;
without_close_on_exit_dosbox_stays_and_the_desk_waits)
  # Close on exit off: DOSBox stays after the program, and the desk, its menu ended, waits for it
  # until it is closed (here: ended by this script).
  make_dvp STAY.DVP 00 --program 'C:\BIN\TAILPROB.COM' --params 'stay'
  printf ':MENU TITLE=DOS\r\n:ITEM ID=ST DESC=Stay DVP=STAY.DVP PATH=C:\\WORK\r\n' >menu.mdf
  printf 'text ST\n' >"$work/keys"
  env -u DISPLAY -u WAYLAND_DISPLAY "${settings[@]}" "$skipjack" menu.mdf >"$work/output" 2>&1 \
    </dev/null &
  desk=$!
  started+=("$desk")
  wait_until $((seconds * 10)) test -s WORK/CWD.OUT || true
  expect_file WORK/TAIL.OUT ' stay'
  expect_file WORK/CWD.OUT 'C:\\WORK'
  dosbox=$(pgrep -P "$desk" -x dosbox) || fail "no DOSBox runs beside the desk"
  started+=("$dosbox")
  wait_until 100 menu_ended || fail "the menu did not end"
  sleep 2
  gone "$dosbox" && fail "DOSBox ended with the program"
  gone "$desk" && fail "the desk did not wait for DOSBox"
  kill -KILL "$dosbox"
  wait_until 200 gone "$desk" || fail "the desk did not end after DOSBox"
  wait "$desk" || fail "skipjack ended with status $?"
  expect_no_private_folder
  ;;
batch_file_runs_in_command_com_unless_parameters_hold_shell_characters)
  # A batch file runs in COMMAND.COM with its parameters as %1 and %2; parameters that
  # COMMAND.COM would act on are refused: the start fails, with the reason in the trace.
  printf '@C:\\BIN\\TAILPROB.COM %%1 %%2\r\n' >WORK/RUN.BAT
  make_dvp REDIR.DVP 01 --program 'RUN.BAT' --params 'a > b'
  make_dvp PLAIN.DVP 01 --program 'RUN.BAT' --params 'alpha beta'
  printf ':MENU TITLE=DOS\r\n:ITEM ID=RE DESC=Redirect DVP=REDIR.DVP PATH=C:\\WORK\r\n' >menu.mdf
  printf ':ITEM ID=PL DESC=Plain DVP=PLAIN.DVP PATH=C:\\WORK\r\n' >>menu.mdf
  printf 'text RE\nkey Esc\ntext PL\n' >"$work/keys"
  run
  grep -A1 -xF 'dosbox: the parameters of a batch file hold <, >, |, % or a control character' \
    "$work/trace" | grep -q 'parms="a > b" program="RUN.BAT" -> 00000000$' ||
    fail "the batch file with a redirection was not refused with its reason"
  grep -q 'Unable to start DESQview Program Information File' "$work/screen" ||
    fail "the refused start showed no error box"
  expect_trace_line 'start len=01A0 drive=C dir="\\WORK" parms="alpha beta" program="RUN.BAT" -> 40010000'
  expect_file WORK/TAIL.OUT ' alpha beta'
  [[ ! -e WORK/b && ! -e WORK/B ]] || fail "the refused parameters made a file"
  ;;
program_field_command_line_runs_in_command_com)
  # A program field with words after the program, and one that is COMMAND.COM's own command, run
  # in COMMAND.COM as under DESQview: the words come before the file's parameters, and the
  # redirection in the parameters is COMMAND.COM's, inside DOSBox.
  make_dvp WORDS.DVP 01 --program 'C:\BIN\TAILPROB.COM one' --params 'two'
  make_dvp ECHO.DVP 01 --program 'echo hello' --params '>C:\WORK\ECHO.OUT'
  printf ':MENU TITLE=DOS\r\n:ITEM ID=WO DESC=Words DVP=WORDS.DVP PATH=C:\\WORK\r\n' >menu.mdf
  printf ':ITEM ID=EC DESC=Echo DVP=ECHO.DVP PATH=C:\\WORK\r\n' >>menu.mdf
  printf 'text WO\ntext EC\n' >"$work/keys"
  run
  grep -q 'program="C:\\\\BIN\\\\TAILPROB.COM one" -> 40010000$' "$work/trace" ||
    fail "the program field with words did not start"
  expect_file WORK/TAIL.OUT ' one two'
  expect_file WORK/CWD.OUT 'C:\\WORK'
  grep -q 'program="echo hello" -> 40020000$' "$work/trace" || fail "the internal command did not start"
  expect_file WORK/ECHO.OUT 'hello\r\n'
  expect_no_private_folder
  ;;
directory_with_its_own_drive_and_drive_byte_00h)
  # As DESQview 1.x wrote it: no drive byte, the drive in the directory. The probe runs there.
  make_dvp OWN.DVP 01 --program 'C:\BIN\TAILPROB.COM' --params 'x'
  printf '\x00c:\\WORK\x00' | dd of=OWN.DVP bs=1 seek=$((0x64)) conv=notrunc status=none
  printf ':MENU TITLE=DOS\r\n:ITEM ID=OW DESC=Own DVP=OWN.DVP\r\n' >menu.mdf
  printf 'text OW\n' >"$work/keys"
  run
  grep -q 'drive=\\x00 dir="c:\\\\WORK" parms="x" program="C:\\\\BIN\\\\TAILPROB.COM" -> 40010000$' \
    "$work/trace" || fail "the directory with its own drive did not start"
  expect_file WORK/TAIL.OUT ' x'
  expect_file WORK/CWD.OUT 'C:\\WORK'
  expect_no_private_folder
  ;;
no_display_fails_the_start_with_a_reason)
  # Without a display nothing starts: the trace says why, and the program shows its error box.
  make_dvp PROBE.DVP 01 --program 'C:\BIN\TAILPROB.COM' --params 'x'
  printf ':MENU TITLE=DOS\r\n:ITEM ID=PR DESC=Probe DVP=PROBE.DVP PATH=C:\\WORK\r\n' >menu.mdf
  printf 'text PR\n' >"$work/keys"
  run SDL_VIDEODRIVER=
  grep -A1 -xF 'dosbox: no display (DISPLAY, WAYLAND_DISPLAY or SDL_VIDEODRIVER)' "$work/trace" |
    grep -q 'program="C:\\\\BIN\\\\TAILPROB.COM" -> 00000000$' ||
    fail "the trace does not give the reason before the failed start"
  grep -q 'Unable to start DESQview Program Information File' "$work/screen" ||
    fail "the failed start showed no error box"
  [[ ! -e WORK/TAIL.OUT ]] || fail "the probe ran"
  expect_no_private_folder
  ;;
*)
  echo "dosbox_launch: unknown case $case" >&2
  exit 2
  ;;
esac
