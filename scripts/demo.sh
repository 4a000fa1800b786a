#!/usr/bin/env bash
# The README's first command: sets the machine up, builds, starts ksw-sim (the simulated
# switch) on a free loopback port and the module against it. Closing the module stops ksw-sim.
#
#   scripts/demo.sh                     the module's window on your display
#   scripts/demo.sh --screenshot FILE   saves a picture of the window to FILE and ends
#
# Without a display (neither DISPLAY nor WAYLAND_DISPLAY set) the module runs under Xvfb, where
# nobody can see it: it then saves a screenshot (build/demo-screenshot.png unless --screenshot
# names another file) and ends.
#
# Everything the module reads lives in a temporary folder: a registry file of the demo's own
# (KSW_REGISTRY) whose MibFile key points at the device configuration folder, and the device
# configuration file 127.0.0.1.cfg with the simulator's port. The user's registry is not read.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)

usage() { echo "usage: $0 [--screenshot FILE]" >&2; }
screenshot=""
while [ $# -gt 0 ]; do
  case "$1" in
    --screenshot)
      [ $# -ge 2 ] || { usage; exit 2; }
      screenshot=$2
      shift 2
      ;;
    *) usage; exit 2 ;;
  esac
done

./scripts/setup-debian.sh --demo
. scripts/build-env.sh
cmake -S . -B build -G Ninja
program=$(sed -n 's/^KSW_MODULE_PROGRAM:[A-Z]*=//p' build/CMakeCache.txt)
program=${program:-ksw7100}
# Only what the demo runs: the module (its pictures are compiled in), ksw-sim and the manual.
# The tests are built by scripts/test.sh, from the same compiler cache.
cmake --build build --target "$program" ksw-sim ksw_manual
module="$root/build/bin/$program"
sim="$root/build/bin/ksw-sim"

. scripts/sim-session.sh
ksw_work_dir ksw-demo
work=$ksw_work
trap 'exit 130' INT TERM

ksw_sim_start "$sim" "$work"
echo "ksw-sim (a simulated KSW-7116) is listening on 127.0.0.1:$ksw_sim_port"
ksw_module_config "$work"

arguments=(/I127.0.0.1 /Rmirepo /Wwrilato)
launcher=()
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  screenshot=${screenshot:-$root/build/demo-screenshot.png}
  echo "No display: running the module under Xvfb (xvfb-run); it saves a screenshot and ends."
  launcher=(xvfb-run -a -s "-screen 0 1024x768x24")
fi
if [ -n "$screenshot" ]; then
  case "$screenshot" in /*) ;; *) screenshot="$root/$screenshot" ;; esac
  arguments+=("--screenshot=$screenshot")
fi

echo "Starting the module: $program ${arguments[*]}"
# The module keeps its SNMPv3 boot counter in its working folder: the temporary one.
(cd "$work" && env -u QT_QPA_PLATFORM KSW_REGISTRY="$work/registry.ini" "${launcher[@]}" "$module" "${arguments[@]}")
echo "The module has ended; stopping ksw-sim."
