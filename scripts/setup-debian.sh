#!/usr/bin/env bash
# Installs every Debian package that building, testing and running the demo need.
# Safe to run again: apt-get skips what is already installed.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git ccache
  qt6-base-dev qt6-base-dev-tools libgl-dev libqt6opengl6-dev qt6-charts-dev
  libsnmp-dev snmp snmpd
  clang libclang-rt-dev
  xvfb xauth
  python3
  # The Debian packages and their checks (scripts/package-check.sh, tests/mib).
  file lintian desktop-file-utils appstream smitools
)

if [ "$(id -u)" -eq 0 ]; then
  sudo_cmd=()
else
  sudo_cmd=(sudo)
fi

export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${packages[@]}"
