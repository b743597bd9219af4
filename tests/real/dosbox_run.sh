#!/usr/bin/env bash
# Runs SKIPJACK.COM under DOSBox, without DESQview, and checks that it ends as a DOS program
# without DESQview must: its standard output, redirected to a file inside DOS, is exactly the
# version line with CR LF, and ERRORLEVEL is 0.
#
#   dosbox_run.sh SKIPJACK.COM [MENU_FILE]
#
# With MENU_FILE, the file goes to drive C as MENU.MDF and is the program's argument. DOSBox runs
# headless (SDL's dummy video and audio drivers), as fast as it can, from a configuration made
# here, with a home folder of its own, and is stopped after a minute.
set -euo pipefail
com=$(realpath "$1")
menu=${2:-}
seconds=60
expected='This program requires DESQview version 2.01 or later.\r\n'

if ! command -v dosbox >/dev/null; then
  echo "dosbox_run: dosbox is not installed (scripts/setup.sh installs it)" >&2
  exit 1
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/c" "$work/home"
cp "$com" "$work/c/SKIPJACK.COM"
command="SKIPJACK.COM > OUT.TXT"
if [[ -n $menu ]]; then
  cp "$menu" "$work/c/MENU.MDF"
  command="SKIPJACK.COM MENU.MDF > OUT.TXT"
fi

# No sound devices, no joystick, no serial ports: nothing that a headless machine may lack.
cat >"$work/dosbox.conf" <<CONF
[sdl]
fullscreen=false
output=surface
[cpu]
cycles=max
[mixer]
nosound=true
[speaker]
pcspeaker=false
tandy=off
disney=false
[sblaster]
sbtype=none
[gus]
gus=false
[midi]
mpu401=none
mididevice=none
[joystick]
joysticktype=none
[serial]
serial1=disabled
serial2=disabled
serial3=disabled
serial4=disabled
[ipx]
ipx=false
[autoexec]
mount c "$work/c"
c:
$command
if errorlevel 1 goto failed
echo ERRORLEVEL 0 > LEVEL.TXT
goto done
:failed
echo ERRORLEVEL 1 OR MORE > LEVEL.TXT
:done
exit
CONF

status=0
env -u DISPLAY HOME="$work/home" SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
  timeout --kill-after=5 "$seconds" dosbox -conf "$work/dosbox.conf" >"$work/dosbox.log" 2>&1 </dev/null ||
  status=$?
failed=0
if ((status == 124)); then
  echo "dosbox_run: DOSBox did not finish within $seconds seconds" >&2
  failed=1
elif ((status != 0)); then
  echo "dosbox_run: DOSBox ended with exit status $status" >&2
  failed=1
fi
if [[ ! -f $work/c/LEVEL.TXT ]]; then
  echo "dosbox_run: the DOS session recorded no ERRORLEVEL" >&2
  failed=1
elif ! grep -q '^ERRORLEVEL 0' "$work/c/LEVEL.TXT"; then
  echo "dosbox_run: SKIPJACK.COM ended with $(tr -d '\r' <"$work/c/LEVEL.TXT")" >&2
  failed=1
fi
if ! cmp -s <(printf "$expected") "$work/c/OUT.TXT"; then
  echo "dosbox_run: standard output is not exactly the version line; it is:" >&2
  od -c "$work/c/OUT.TXT" >&2 || true
  failed=1
fi
if ((failed)); then
  echo "--- DOSBox's log:" >&2
  cat "$work/dosbox.log" >&2
fi
exit $failed
