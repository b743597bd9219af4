#!/usr/bin/env bash
# Checks that every include in src/, dvpfile/, desk/ and tools/ points down the layers: a file
# includes headers of its own layer and of the layers below it, and nothing above.
set -euo pipefail
cd "$(dirname "$0")/../.."

# The layers, each with its folder and the layers right below it; below those lie theirs, and so
# on. A folder names its files, and its headers as included: src/dos/x.h is "dos/x.h", every
# other folder is named from the top ("desk/dv/x.h"). The layer of a file is the one with the
# longest folder that holds it.
LAYERS="
formats       src/formats             -
util          src/util                formats
machine       src/machine             util
dos           src/dos                 machine
dvapi         src/dvapi               dos
errors        src/errors              dvapi
menufile      src/menufile            errors
menu          src/menu                menufile
driver        src/driver              menu
dvpfile       dvpfile                 formats
desk-loader   desk/launch/loader      dos
desk-core     desk/core               formats
desk-guest    desk/guest              desk-core machine
desk-dos      desk/dos                desk-guest
desk-window   desk/window             desk-dos
desk-screen   desk/screen             desk-window
desk-terminal desk/terminal           desk-screen
desk-launch   desk/launch             desk-terminal desk-loader dvpfile
desk-dv       desk/dv                 desk-launch
desk          desk                    desk-dv
host          src/machine/host        desk machine
tools         tools                   host driver
"
# The desk's DOS loader is a DOS program built on the program's DOS layer.

declare -A folder_of below_of
names=()
while read -r name folder below; do
  [[ -z "$name" ]] && continue
  names+=("$name")
  folder_of[$name]=$folder
  below_of[$name]=${below/#-/}
done <<<"$LAYERS"

# Sets layer to the layer of a path from the top: the one whose folder holds it, the longest such
# folder; empty for none.
declare -A layer_of_path
find_layer() {
  local path=$1 length=0 name folder
  if [[ -v layer_of_path[$path] ]]; then
    layer=${layer_of_path[$path]}
    return
  fi
  layer=""
  for name in "${names[@]}"; do
    folder=${folder_of[$name]}
    if [[ "$path" == "$folder"/* ]] && ((${#folder} > length)); then
      layer=$name
      length=${#folder}
    fi
  done
  layer_of_path[$path]=$layer
}

# Every layer that a layer may include: itself and everything below it.
declare -A reach_of
reach() {
  local name=$1 result=" $1 " lower
  if [[ -n "${reach_of[$name]:-}" ]]; then
    echo "${reach_of[$name]}"
    return
  fi
  for lower in ${below_of[$name]}; do
    result+="$(reach "$lower") "
  done
  reach_of[$name]=$result
  echo "$result"
}
for name in "${names[@]}"; do reach_of[$name]=$(reach "$name"); done

failures=0
while IFS= read -r file; do
  find_layer "$file"
  from=$layer
  if [[ -z "$from" ]]; then
    echo "$file: in no layer"
    failures=$((failures + 1))
    continue
  fi
  while IFS= read -r included; do
    if [[ -e "src/$included" ]]; then
      path=src/$included
    else
      path=$included
    fi
    find_layer "$path"
    to=$layer
    if [[ -z "$to" ]]; then
      echo "$file: includes \"$included\", which is in no layer"
      failures=$((failures + 1))
    elif [[ "${reach_of[$from]}" != *" $to "* ]]; then
      echo "$file: includes \"$included\" of $to, which is not below $from"
      failures=$((failures + 1))
    fi
  done < <(sed -n 's/^#include "\([^"]*\)".*/\1/p' "$file")
done < <(git ls-files --cached --others --exclude-standard 'src/*' 'dvpfile/*' 'desk/*' 'tools/*' |
  grep -E '\.(h|cpp)$')

if ((failures > 0)); then
  echo "check-include-layers: $failures includes point up or out of the layers"
  exit 1
fi
echo "check-include-layers: every include points down"
