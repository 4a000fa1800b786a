# Sourced by demo.sh and package-check.sh: starts ksw-sim on a free loopback port and writes
# what the module reads to find it, all in one temporary folder.
#
#   ksw_work_dir NAME          makes the temporary folder (sets ksw_work) and removes it, with
#                              the simulator stopped, when the script ends
#   ksw_sim_start SIM WORK     starts the simulator SIM; sets ksw_sim_pid and ksw_sim_port
#   ksw_module_config WORK     writes WORK/registry.ini (for KSW_REGISTRY), whose MibFile key
#                              points at WORK/conf/, and there 127.0.0.1.cfg with the port
#   ksw_sim_stop               stops the simulator (safe to call twice)

ksw_sim_pid=""
ksw_sim_port=""
ksw_work=""

ksw_work_dir() {
  ksw_work=$(mktemp -d "${TMPDIR:-/tmp}/$1.XXXXXX")
  trap 'ksw_sim_stop; rm -rf "$ksw_work"' EXIT
}

ksw_sim_start() {
  local sim=$1 work=$2
  # ksw-sim picks a free port and says which once it is ready.
  "$sim" --listen 127.0.0.1:0 >"$work/sim.out" 2>"$work/sim.err" &
  ksw_sim_pid=$!
  for _ in $(seq 1 200); do
    ksw_sim_port=$(sed -n 's/^ksw-sim listening on udp:127\.0\.0\.1:\([0-9][0-9]*\)$/\1/p' "$work/sim.out")
    [ -n "$ksw_sim_port" ] && return 0
    if ! kill -0 "$ksw_sim_pid" 2>/dev/null; then
      echo "ksw-sim did not start:" >&2
      cat "$work/sim.err" >&2
      return 1
    fi
    sleep 0.1
  done
  echo "ksw-sim did not report its port" >&2
  return 1
}

ksw_module_config() {
  local work=$1
  mkdir -p "$work/conf"
  cat >"$work/registry.ini" <<INI
[\SOFTWARE\Quorix\Vantrix5.1\MibFile]
Path=$work/conf/
INI
  cat >"$work/conf/127.0.0.1.cfg" <<CFG
[Program Information]
AgentPort=$ksw_sim_port
Version=1
ContextName=
ContextEngineID=
SecurityModel=2
SecurityLevel=0
SecurityName=
AuthProtocol=0
PrivProtocol=0
AuthPassword=
PrivPassword=
CFG
}

ksw_sim_stop() {
  if [ -n "$ksw_sim_pid" ]; then
    kill "$ksw_sim_pid" 2>/dev/null || true
    wait "$ksw_sim_pid" 2>/dev/null || true
    ksw_sim_pid=""
  fi
}
