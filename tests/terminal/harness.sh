# Shared by the terminal scenarios (sourced, with the skipjack program as $1): a scratch folder
# with a test menu, and a shell in a detached tmux session of 80x25 on a private server with its
# own configuration, driven with send-keys and read with capture-pane. Every wait polls the pane
# with a bounded timeout, so a loaded machine only makes a scenario slower.
set -u
skipjack=$(cd "$(dirname "$1")" && pwd -P)/$(basename "$1")
if ! command -v tmux >/dev/null; then
  echo "tmux is not installed: skipped"
  exit 77
fi
unset TMUX TMUX_PANE DESK_DV DESK_KEYS DESK_TRACE DESK_SCREEN DESK_SVG DESK_DRIVES DESK_LAUNCH
export LC_ALL=C.UTF-8
timeout_seconds=${TERMINAL_TEST_TIMEOUT:-60}
scratch=$(mktemp -d)
scratch=$(cd "$scratch" && pwd -P)
socket="skipjack-test-$$"
client_socket="skipjack-test-client-$$"

tmux_() { tmux -u -L "$socket" -f /dev/null "$@"; }
client_tmux() { tmux -u -L "$client_socket" -f /dev/null "$@"; }
# Ends a private tmux server and removes its socket.
end_server() {
  local path
  path=$("$1" display -p '#{socket_path}' 2>/dev/null)
  "$1" kill-server 2>/dev/null
  [[ -n "$path" ]] && rm -f "$path"
}
cleanup() {
  end_server client_tmux
  end_server tmux_
  rm -rf "$scratch"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*"
  echo "--- the pane:"
  tmux_ capture-pane -p -t test:0 2>/dev/null
  exit 1
}

# The visible pane, wrapped lines joined.
pane() { tmux_ capture-pane -p -J -t "${1:-test:0}"; }

# Waits until the command succeeds, at most timeout_seconds; fails with the description.
wait_until() {
  local description=$1
  shift
  local deadline=$((SECONDS + timeout_seconds))
  until "$@"; do
    ((SECONDS < deadline)) || fail "timed out waiting until $description"
    sleep 0.1
  done
}

pane_shows() { pane | grep -qF -- "$1"; }
pane_lacks() { ! pane | grep -qF -- "$1"; }
wait_for_text() { wait_until "the pane shows \"$1\"" pane_shows "$1"; }
wait_for_file() { wait_until "$1 exists" test -e "$1"; }

# A 416-byte program information file: NAME TITLE PROGRAM DRIVE DIRECTORY PARAMETERS.
put() { printf '%s' "$3" | dd of="$1" bs=1 seek="$2" conv=notrunc status=none; }
make_dvp() {
  head -c 416 /dev/zero > "$1"
  put "$1" 2 "$(printf '%-30s' "$2")"
  put "$1" 36 "$3"
  put "$1" 100 "$4"
  put "$1" 101 "$5"
  put "$1" 165 "$6"
}

# Writes a title of any bytes into a program information file, padded with blanks to its 30.
put_title() {
  local count
  count=$(printf '%s' "$2" | wc -c)
  put "$1" 2 "$(printf '%s%*s' "$2" $((30 - count)) '')"
}

# The menu: the marker program with fixed parameters in C:\work, the marker with parameters typed
# at a prompt, a program that is not there, and one that waits for a signal. Drive C is the
# scratch folder, its current place.
mkdir "$scratch/work"
cat > "$scratch/marker.sh" <<MARKER
#!/bin/sh
# Records where it ran, in which tmux pane, and its arguments; the file appears whole.
{ printf 'cwd=%s\n' "\$PWD"; printf 'pane=%s\n' "\${TMUX_PANE:-}"
  for a in "\$@"; do printf 'arg=%s\n' "\$a"; done; } > "$scratch/marker.part"
mv "$scratch/marker.part" "$scratch/marker"
MARKER
cat > "$scratch/wait.sh" <<WAIT
#!/bin/sh
# Leaves its process number in the file waiting, then waits until a signal ends it.
echo \$\$ > "$scratch/waiting.part"
mv "$scratch/waiting.part" "$scratch/waiting"
exec sleep 300
WAIT
chmod +x "$scratch/marker.sh" "$scratch/wait.sh"
make_dvp "$scratch/MARK.DVP" "Marker" 'C:\marker.sh' " " "" "?"
make_dvp "$scratch/ASK.DVP" "Ask" 'C:\marker.sh' " " "" "?"
make_dvp "$scratch/NO.DVP" "Missing" 'C:\no-such-program' " " "" ""
make_dvp "$scratch/WAIT.DVP" "Wait" 'C:\wait.sh' " " "" ""
cat > "$scratch/menu.mdf" <<'MENU'
:MENU
TITLE='Terminal test'
:ITEM ID=MK DESC='Marker' DVP=MARK.DVP PARM='one two' PATH=C:\work
:ITEM ID=AS DESC='Ask for words' DVP=ASK.DVP PARM=? PARMPROMPT='Words for the marker'
:ITEM ID=NO DESC='Missing program' DVP=NO.DVP
:ITEM ID=WT DESC='Wait for a signal' DVP=WAIT.DVP
MENU

# The shell, at the scratch folder, in a window of exactly 80x25 (no status line).
tmux_ new-session -d -x 80 -y 25 -s test -c "$scratch" -- \
  env PS1='$ ' HISTFILE= bash --norc --noprofile \; set-option -g status off
pane_size() { tmux_ display -p -t test:0 '#{pane_width}x#{pane_height}'; }
pane_is_80x25() { [[ "$(pane_size)" == 80x25 ]]; }
wait_until "the pane is 80x25" pane_is_80x25

# Attaches a client to the test session, as a user's terminal would be, and waits until the
# session has it: a second private server whose one pane, of 80x25, runs `tmux attach`. tmux runs
# the jobs of the formats it expands (#(...)) while a client is attached.
attach_client() {
  client_tmux new-session -d -x 80 -y 25 -s client -- \
    tmux -u -L "$socket" -f /dev/null attach -t test \; set-option -g status off
  wait_until "a client is attached" eval '[[ -n "$(tmux_ list-clients -t test)" ]]'
  wait_until "the pane is 80x25" pane_is_80x25
}

# Types a command line into the shell.
type_line() { tmux_ send-keys -t test:0 -l -- "$1" && tmux_ send-keys -t test:0 Enter; }
keys() { tmux_ send-keys -t test:0 "$@"; }

# Starts skipjack from the shell, with the DESK_* settings given (drive C is the scratch folder,
# the screens and the trace go to files there) and the arguments in $menu; its standard error
# goes to the file stderr, its exit status to the file exit, and the shell prints the status.
menu=menu.mdf
run_skipjack() {
  rm -f "$scratch/exit"
  type_line "env DESK_DRIVES=C=$scratch DESK_SCREEN=$scratch/screens DESK_TRACE=$scratch/trace \
$* $skipjack $menu 2>> stderr; echo \$? > exit; echo exit=\$(cat exit)"
}
# The same, then waits for the menu.
start_skipjack() {
  run_skipjack "$@"
  wait_for_text "Terminal test"
}

# The last screen the desk dumped, blanks at the line ends removed.
last_dump() { tail -n 25 "$scratch/screens" | sed 's/ *$//'; }
pane_is_last_dump() { [[ "$(tmux_ capture-pane -p -t test:0 | sed 's/ *$//')" == "$(last_dump)" ]]; }
wait_for_last_dump() { wait_until "the pane shows the desk's last screen" pane_is_last_dump; }

# Waits for skipjack to end and checks its exit status, and that it wrote no complaint.
expect_exit() {
  wait_for_file "$scratch/exit"
  wait_until "the exit status is written" test -s "$scratch/exit"
  [[ "$(cat "$scratch/exit")" == "$1" ]] || fail "exit status $(cat "$scratch/exit"), expected $1"
  [[ ! -s "$scratch/stderr" ]] || fail "skipjack wrote to standard error: $(cat "$scratch/stderr")"
}

# The terminal as skipjack must leave it: normal screen, cursor shown, no mouse reports, keypad
# in its normal mode.
expect_terminal_restored() {
  local flags
  flags=$(tmux_ display -p -t test:0 \
    'alternate=#{alternate_on} cursor=#{cursor_flag} mouse=#{mouse_any_flag} keypad=#{keypad_flag} keypad-cursor=#{keypad_cursor_flag}')
  [[ "$flags" == "alternate=0 cursor=1 mouse=0 keypad=0 keypad-cursor=0" ]] ||
    fail "the terminal is not restored: $flags"
}

# Sends a press and release of the first mouse button at the screen cell (row, column), as a
# terminal in the mouse mode skipjack asks for reports it.
click() {
  local x y
  x=$(printf '%02x' $((33 + $2)))
  y=$(printf '%02x' $((33 + $1)))
  keys -H 1b 5b 4d 20 "$x" "$y" 1b 5b 4d 23 "$x" "$y"
}

# The same with the third (right) mouse button.
right_click() {
  local x y
  x=$(printf '%02x' $((33 + $2)))
  y=$(printf '%02x' $((33 + $1)))
  keys -H 1b 5b 4d 22 "$x" "$y" 1b 5b 4d 23 "$x" "$y"
}

# Whether the terminal's bell has rung in the pane since the test began (tmux notes a bell in a
# window no client looks at).
bell_rang() { [[ "$(tmux_ display -p -t test:0 '#{window_bell_flag}')" == 1 ]]; }

# Whether the trace's last error box line ends in the answer given (the line is written when the
# box goes), and a wait until it does.
box_answered() { grep '^errorbox ' "$scratch/trace" 2>/dev/null | tail -n 1 | grep -q -- "-> $1\$"; }
wait_for_box_answer() { wait_until "an error box answers $1" box_answered "$1"; }

# The screen cell (row and column) of field N of the menu: the menu window's position and its
# field table, as the trace shows the streams that set them.
field_cell() {
  local -a position table
  read -r -a position <<<"$(grep -o 'stream 20000000 1B 00 03 00 C2 .. ..$' "$scratch/trace" | tail -n 1)"
  read -r -a table <<<"$(grep -o 'stream 20000000 1B 00 .. 00 E5 .*' "$scratch/trace" | tail -n 1)"
  local entry=$((15 + 8 * ($1 - 1)))
  echo $((16#${position[7]} + 16#${table[entry]})) $((16#${position[8]} + 16#${table[entry + 1]}))
}

# The marker the last started program wrote, and an expectation on it.
expect_marker() {
  wait_for_file "$scratch/marker"
  [[ "$(cat "$scratch/marker")" == "$1" ]] ||
    fail "the marker holds \"$(cat "$scratch/marker")\", expected \"$1\""
}

# The pane's id, as a program running in it sees it in TMUX_PANE.
pane_id() { tmux_ display -p -t test:0 '#{pane_id}'; }
