#!/usr/bin/env bash
# Text from program information files reaches tmux only as text, with a client attached (tmux
# runs the jobs of the formats it expands then): titles, a directory, a program's name and
# parameters that hold format jobs, a format variable, a semicolon at the end, escape sequences,
# BEL and code page 437 letters start the program as named, in its directory with its words, run
# no command, and the window is named with the title's text.
source "$(dirname "$0")/harness.sh"

# Every format job here is #(${RUN}WHERE), which appends ",WHERE" to the server's option @ran
# (when tmux starts such a job while expanding a command's words, it may end it unrun with the
# command's client, so the names and folders are what show that nothing was expanded).
tmux_ set-environment -g RUN "tmux -L $socket set-option -ga @ran ,"
attach_client

# The cases: ID, title, directory on drive C, program, parameters, the window's expected name.
# The marker writes the folder it ran in and its words.
job='#(${RUN}'
mkdir "$scratch/d${job}dir)"
cp "$scratch/marker.sh" "$scratch/work/p${job}prog);"
ids=(T1 T2 T3 T4 T5 D1 P1)
titles=("${job}title)" '#{session_name};' $'\e]0;PWNED\a' $'Caf\x82 \x9c' 'Title#of#thirty#bytes#no#blank'
  'Directory' 'Program')
directories=('\work' '\work' '\work' '\work' '\work' "\\d${job}dir)" '\work')
programs=('C:\marker.sh' 'C:\marker.sh' 'C:\marker.sh' 'C:\marker.sh' 'C:\marker.sh' 'C:\marker.sh'
  "p${job}prog);")
parameters=('one' "${job}parm) x;" '' '' '' '' ';')
names=("${job}title)" '#{session_name};' '←]0;PWNED•' 'Café £' 'Title#of#thirty#bytes#no#blank'
  'Directory' 'Program')
folders=(work work work work work "d${job}dir)" work)
words=($'\narg=one' $'\narg=#(${RUN}parm)\narg=x;' '' '' '' '' $'\narg=;')

{
  echo ":MENU"
  echo "TITLE='Terminal test'"
  for i in "${!ids[@]}"; do
    make_dvp "$scratch/${ids[i]}.DVP" x "${programs[i]}" " " "${directories[i]}" "${parameters[i]}"
    put_title "$scratch/${ids[i]}.DVP" "${titles[i]}"
    echo ":ITEM ID=${ids[i]} DESC='Case ${ids[i]}' DVP=${ids[i]}.DVP"
  done
} > "$scratch/hostile.mdf"
menu=hostile.mdf

start_skipjack
wait_for_last_dump
for i in "${!ids[@]}"; do
  rm -f "$scratch/marker"
  keys "${ids[i]:0:1}" "${ids[i]:1:1}"
  wait_for_file "$scratch/marker"
  [[ "$(grep -v '^pane=' "$scratch/marker")" == "cwd=$scratch/${folders[i]}${words[i]}" ]] ||
    fail "${ids[i]}: the marker holds \"$(cat "$scratch/marker")\""
  pane=$(sed -n 's/^pane=//p' "$scratch/marker")
  name=$(tmux_ display -p -t "$pane" '#{window_name}')
  [[ "$name" == "${names[i]}" ]] || fail "${ids[i]}: the window is named \"$name\""
  wait_for_last_dump
done

# The names and folders above show that tmux expanded nothing; nor did any job mark the server.
[[ -z "$(tmux_ show-options -gqv @ran)" ]] ||
  fail "file text ran format jobs: @ran is \"$(tmux_ show-options -gqv @ran)\""

keys Escape
expect_exit 0
echo PASS
