#!/usr/bin/env bash
# Runs the desk's DOS loader under DOSBox (headless) on load requests written here byte by byte
# from their documented layout (desk/launch/loader/load_request.h), and checks what each run leaves: the
# return code of the program it starts, and the line and DOS error code of each failure.
#
#   dos_loader_run.sh LOADER.COM TAILPROB.COM
#
# The tail probe writes its tail and directory to files and ends with the tail's length as its
# return code. Drive C holds C:\BIN\TAILPROB.COM and C:\WORK; drive Y the loader, the requests and
# what each case leaves.
set -euo pipefail
loader=$(realpath "$1")
probe=$(realpath "$2")
seconds=60

if ! command -v dosbox >/dev/null; then
  echo "dos_loader_run: dosbox is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/c/BIN" "$work/c/WORK" "$work/y" "$work/home"
cp "$probe" "$work/c/BIN/TAILPROB.COM"
cp "$loader" "$work/y/LOADER.COM"

# request FILE DRIVE DIRECTORY PROGRAM TAIL: the mark, the drive, then each text as a length byte
# and its bytes (TAIL as printf escapes; its length goes to tail_length).
request() {
  local file=$work/y/$1 tail
  tail=$(printf "$5"; echo .)
  tail=${tail%.}
  tail_length=${#tail}
  {
    printf 'SJL1%s' "$2"
    printf "\\x$(printf %02x ${#3})%s" "$3"
    printf "\\x$(printf %02x ${#4})%s" "$4"
    printf "\\x$(printf %02x ${#tail})"
    printf '%s' "$tail"
  } >"$file"
}

# The cases: NAME, request file, the loader's return code, and the line it writes (CR LF after).
names=() files=() codes=() lines=()
add_case() { names+=("$1") files+=("$2") codes+=("$3") lines+=("$4"); }

request RUN.DAT C '\WORK' 'C:\BIN\TAILPROB.COM' ' a > b | c %%PATH%%\r\n'
add_case run RUN.DAT "$tail_length" ''
request NOPROG.DAT C '\WORK' 'C:\BIN\NONE.COM' ''
add_case noprog NOPROG.DAT 2 'Loader: cannot start C:\BIN\NONE.COM'
request NODIR.DAT C '\NOWHERE' 'C:\BIN\TAILPROB.COM' ''
add_case nodir NODIR.DAT 3 'Loader: cannot enter the directory \NOWHERE'
request NODRIVE.DAT Q '\' 'C:\BIN\TAILPROB.COM' ''
add_case nodrive NODRIVE.DAT 15 'Loader: there is no drive Q:'
request BAD.DAT C '\WORK' 'C:\BIN\TAILPROB.COM' ''
printf 'x' >>"$work/y/BAD.DAT"  # a byte after the tail
add_case bad BAD.DAT 13 'Loader: this is not a load request: Y:\BAD.DAT'
add_case nofile NONE.DAT 2 'Loader: cannot open the load request Y:\NONE.DAT'

# One DOSBox run: each case's standard output to Y:\NAME.OUT, and RIGHT or WRONG to Y:\NAME.LVL
# as ERRORLEVEL is exactly the expected code or not (IF ERRORLEVEL N means N or more).
{
  echo '[autoexec]'
  echo "mount c \"$work/c\""
  echo "mount y \"$work/y\""
  for i in "${!names[@]}"; do
    n=${names[$i]} code=${codes[$i]}
    echo "Y:\\LOADER.COM Y:\\${files[$i]} > Y:\\$n.OUT"
    echo "if errorlevel $((code + 1)) goto W$i"
    echo "if errorlevel $code goto R$i"
    echo ":W$i"
    echo "echo WRONG > Y:\\$n.LVL"
    echo "goto E$i"
    echo ":R$i"
    echo "echo RIGHT > Y:\\$n.LVL"
    echo ":E$i"
  done
  echo 'exit'
} >"$work/dosbox.conf"

status=0
env -u DISPLAY -u WAYLAND_DISPLAY HOME="$work/home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  timeout --kill-after=5 "$seconds" dosbox -conf "$work/dosbox.conf" >"$work/dosbox.log" 2>&1 \
  </dev/null || status=$?
failed=0
problem() {
  echo "dos_loader_run: $*" >&2
  failed=1
}
((status == 0)) || problem "DOSBox ended with status $status"
for i in "${!names[@]}"; do
  n=${names[$i]}
  level=$(tr -d '\r\n ' <"$work/y/${n^^}.LVL" 2>/dev/null || echo none)
  [[ $level == RIGHT ]] || problem "$n: the return code is not ${codes[$i]} ($level)"
  expected=${lines[$i]}
  [[ -n $expected ]] && expected+=$'\r\n'
  cmp -s <(printf '%s' "$expected") "$work/y/${n^^}.OUT" ||
    problem "$n: the loader wrote $(od -An -c "$work/y/${n^^}.OUT" 2>/dev/null), not: ${lines[$i]}"
done
cmp -s <(printf ' a > b | c %%PATH%%\r\n') "$work/c/WORK/TAIL.OUT" ||
  problem "run: the probe's tail is $(od -An -c "$work/c/WORK/TAIL.OUT" 2>/dev/null)"
cmp -s <(printf 'C:\\WORK') "$work/c/WORK/CWD.OUT" || problem "run: the probe ran elsewhere"
[[ $(find "$work/c" -type f | wc -l) == 3 ]] || problem "files were made: $(find "$work/c")"
if ((failed)); then
  echo "--- DOSBox's log:" >&2
  cat "$work/dosbox.log" >&2
fi
exit $failed
