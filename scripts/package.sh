#!/usr/bin/env bash
# Makes the two packages of a release: the Debian package skipjack_VERSION_ARCH.deb (CPack, from
# cmake/Package.cmake) and SKIPJACK-VERSION-DOS.ZIP, the menu for DOS machines.
#
#   package.sh [BUILD_DIR [OUT_DIR]]
#
# BUILD_DIR is a build of the default preset (default: build/, configured here); what the
# packages need is built in it. The packages go to OUT_DIR (default: dist/). It needs cmake,
# dpkg-dev (for dpkg-shlibdeps), groff, zip and iconv: scripts/setup.sh --tests installs them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-}
out=${2:-$root/dist}
if [[ -z $build ]]; then
  build=$root/build
  (cd "$root" && cmake --preset default >/dev/null)
fi
build=$(cd "$build" && pwd)
mkdir -p "$out"
out=$(cd "$out" && pwd)
cmake --build "$build" -j"$(nproc)" --target skipjack dvp skipjack-check skipjack_com
version=$(sed -n 's/^#define SKIPJACK_VERSION "\(.*\)"$/\1/p' "$root/src/formats/version.h")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The Debian package.
cpack --config "$build/CPackConfig.cmake" -B "$work/deb" >/dev/null
cp "$work"/deb/skipjack_"$version"_*.deb "$out/"

# The DOS release: 8.3 names in capitals, texts with CR LF line ends in code page 437.
dos=$work/dos
mkdir "$dos"
dos_text() { iconv -f UTF-8 -t CP437 | sed 's/$/\r/'; }
from=$root/packaging/dos
cp "$build/SKIPJACK.COM" "$dos/SKIPJACK.COM"
dvp=$build/dvp
# The menu's own file, as the manual's installing section gives it: 26 K, the program in
# C:\SKIPJACK with the menu file as its parameter, no direct screen writes.
"$dvp" make "$dos/SK-PIF.DVP" --title 'SKIPJACK menu' --keys SK --min-memory 26 \
  --program 'C:\SKIPJACK\SKIPJACK.COM' --params SAMPLE.MDF --drive C --dir '\SKIPJACK' \
  --flags1 swappable
# The sample menu's programs: every DOS machine has them.
"$dvp" make "$dos/PROMPT.DVP" --title 'DOS prompt' --program 'C:\COMMAND.COM'
"$dvp" make "$dos/EDIT.DVP" --title 'DOS editor' --program 'C:\DOS\EDIT.COM' --params '?'
"$dvp" make "$dos/DIR.DVP" --title 'Folder listing' --program 'C:\COMMAND.COM' --params '?' \
  --close-on-exit no
dos_text <"$from/SAMPLE.MDF" >"$dos/SAMPLE.MDF"
sed "s/@VERSION@/$version/" "$from/FILE_ID.DIZ" | dos_text >"$dos/FILE_ID.DIZ"
dos_text <"$root/LICENSE" >"$dos/LICENSE.TXT"
# The manual: its own chapters, then the keys from skipjack(1) and the menu description file
# from skipjack(5) up to its examples, which are the host demo's, set as plain text of 78
# columns without hyphenation.
render() { groff -man -Tascii -P-cbou -rLL=78n -rHY=0 "$1" 2>/dev/null; }
{
  sed "s/@VERSION@/$version/" "$from/SKIPJACK.TXT"
  echo "3. KEYS AND MOUSE"
  echo
  render "$root/man/skipjack.1" | sed -n '/^   Keys in the menu/,/^LAUNCH MODES/p' | sed '$d'
  cat "$from/FIELDS.TXT"
  echo "5. THE MENU DESCRIPTION FILE, WITH EVERY ERROR MESSAGE"
  echo
  render "$root/man/skipjack.5" | sed -n '/^DESCRIPTION/,/^EXAMPLES/p' | sed '$d'
  echo
  echo "6. LICENCE"
  echo
  sed 's/^/  /; s/ *$//' "$root/LICENSE"
} | dos_text >"$dos/SKIPJACK.DOC"
# One date for every file, so that the same sources give the same archive.
touch -d '2026-12-13 12:00:00' "$dos"/*
zip_name=SKIPJACK-$version-DOS.ZIP
rm -f "$out/$zip_name"
(cd "$dos" && zip -q -X "$out/$zip_name" SKIPJACK.COM SK-PIF.DVP SAMPLE.MDF PROMPT.DVP EDIT.DVP \
  DIR.DVP SKIPJACK.DOC FILE_ID.DIZ LICENSE.TXT)
echo "$out/$(basename "$out"/skipjack_"$version"_*.deb)"
echo "$out/$zip_name"
