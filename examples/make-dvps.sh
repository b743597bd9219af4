#!/usr/bin/env bash
# Writes the demo's program information files with the dvp tool (built as build/dvp).
# A program name is a DOS name: with the desk's default drives every drive letter is the host's
# root folder, so C:\usr\bin\top is /usr/bin/top. Every other field keeps make's default (256 K,
# an 80x25 window, closing when the program ends), but for the two programs that print and end
# at once: their windows stay open, so that their output can be read. SHOWTAIL.COM is a DOS
# program the build makes (examples/dos/show_tail.cpp, in build/dos): the demo maps drive D to
# that folder (scripts/demo.sh), and the desk starts it in DOSBox.
set -euo pipefail
cd "$(dirname "$0")"
dvp=${DVP:-../build/dvp}
"$dvp" make SHELL.DVP  --title 'Command shell'   --program 'C:\bin\bash'
"$dvp" make TOP.DVP    --title 'Process monitor' --program 'C:\usr\bin\top'
"$dvp" make LIST.DVP   --title 'List a folder'   --program 'C:\bin\ls' --params '?' \
  --close-on-exit no
"$dvp" make DF.DVP     --title 'Disk space'      --program 'C:\bin\df' --params '?' \
  --close-on-exit no
"$dvp" make README.DVP --title 'README'          --program 'C:\usr\bin\less' --params '../README.md'
"$dvp" make SHOWTAIL.DVP --title 'DOS parameters' --program 'D:\SHOWTAIL.COM' --drive D --dir '\' --params '?'
