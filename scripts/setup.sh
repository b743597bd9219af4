#!/usr/bin/env bash
# Installs what SKIPJACK needs on a Debian machine (run as root).
#   setup.sh          what building and running the programs needs (the demo's set)
#   setup.sh --tests  that, and what the tests, the benchmarks and the fuzz targets need
set -euo pipefail
# The compiler and CMake; lld, which links skipjack with its start's code together; ncursesw for
# the desk; unicorn for dosrun; DOSBox for DOS programs.
packages=(g++ make cmake pkg-config lld libncurses-dev libunicorn-dev dosbox)
if [[ ${1:-} == --tests ]]; then
  # GoogleTest; clang-format for the formatting check; clang and its sanitizer run-times for the
  # fuzz targets; groff and man for the manual pages; tmux for the terminal tests; dialog and
  # whiptail to measure against; gcovr and valgrind for coverage and instruction counts; strace
  # for the files a start opens; for the packages (scripts/package.sh) dpkg-dev, whose
  # dpkg-shlibdeps finds the Debian package's dependencies, zip, and unzip and lintian to check
  # them.
  packages+=(libgtest-dev libgmock-dev googletest clang-format clang libclang-rt-14-dev groff-base
    man-db tmux dialog whiptail gcovr valgrind strace dpkg-dev zip unzip lintian)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done
if ((${#missing[@]})); then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -q
  apt-get install -y -q "${missing[@]}"
fi
