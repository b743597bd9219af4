#!/usr/bin/env bash
# Installs what building and testing SKIPJACK needs on a Debian machine (run as root).
set -euo pipefail
packages=(g++ make cmake libgtest-dev libgmock-dev googletest clang-format pkg-config libunicorn-dev groff-base man-db clang libclang-rt-14-dev tmux libncurses-dev dosbox dialog whiptail gcovr valgrind)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q "${missing[@]}"
fi
