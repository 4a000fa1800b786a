#!/usr/bin/env bash
# Installs the Debian packages that building and running need.
#   scripts/setup-debian.sh          everything: the demo's, and the tests' and package checks'
#   scripts/setup-debian.sh --demo   only what the demo builds and runs with (scripts/demo.sh)
# Safe to run again: apt-get skips what is already installed.
set -euo pipefail

# The module, ksw-sim and the manual, and the demo's window without a display.
demo_packages=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools libgl-dev libqt6opengl6-dev qt6-charts-dev
  libsnmp-dev
  xvfb xauth
  python3
)
# The tests (net-snmp's tools and agent, the sanitizer build), the Debian packages and their
# checks (scripts/package-check.sh, tests/mib).
test_packages=(
  git snmp snmpd
  clang libclang-rt-dev
  file lintian desktop-file-utils appstream smitools
)

case "${1:-}" in
  --demo) packages=("${demo_packages[@]}") ;;
  "") packages=("${demo_packages[@]}" "${test_packages[@]}") ;;
  *) echo "usage: $0 [--demo]" >&2; exit 2 ;;
esac

if [ "$(id -u)" -eq 0 ]; then
  sudo_cmd=()
else
  sudo_cmd=(sudo)
fi

export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${packages[@]}"
