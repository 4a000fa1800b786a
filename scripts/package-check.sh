#!/usr/bin/env bash
# Builds the Debian packages from the normal build in build/ (scripts/test.sh builds it) and
# checks them: unpacked into a temporary root (dpkg -x), the packaged ksw-sim answers --help and
# serves, the packaged module takes a screenshot against it (Xvfb), net-snmp walks ksw-sim with
# the packaged MIB module; lintian, desktop-file-validate, appstreamcli and smilint accept them.
#   scripts/package-check.sh     (after scripts/test.sh; .ci/run calls it)
set -euo pipefail
cd "$(dirname "$0")/.."

. scripts/build-env.sh
cmake -S . -B build -G Ninja >/dev/null
# Only what the packages hold; everything else of build/ is left as it is.
cmake --build build --target ksw7100 ksw-sim ksw_manual ksw_package_files
rm -rf build/packages
cpack --config build/CPackConfig.cmake
mapfile -t debs < <(ls build/packages/*.deb)
[ "${#debs[@]}" -eq 2 ] || { echo "expected two packages, found: ${debs[*]}" >&2; exit 1; }

. scripts/sim-session.sh
ksw_work_dir ksw-package
work=$ksw_work

root="$work/root"
for deb in "${debs[@]}"; do
  dpkg-deb --field "$deb" Package Version Depends
  dpkg -x "$deb" "$root"
done

echo "== ksw-sim --help (packaged)"
"$root/usr/bin/ksw-sim" --help >"$work/help.txt"
grep -q '^Usage: ksw-sim' "$work/help.txt"

echo "== the packaged module against the packaged ksw-sim"
ksw_sim_start "$root/usr/bin/ksw-sim" "$work"
ksw_module_config "$work"
shot="$work/screenshot.png"
(cd "$work" && env -u QT_QPA_PLATFORM KSW_REGISTRY="$work/registry.ini" KSW_MESSAGE_BOXES=stderr \
  xvfb-run -a -s "-screen 0 1024x768x24" \
  "$root/usr/bin/ksw7100" /I127.0.0.1 /Rmirepo /Wwrilato "--screenshot=$shot" --screenshot-delay=3000)
[ -s "$shot" ] || { echo "the module saved no screenshot" >&2; exit 1; }
cp "$shot" build/packages/screenshot.png

echo "== snmpwalk with the packaged MIB module"
mibs="$root/usr/share/snmp/mibs:$root/usr/share/ksw7100/mibs"
walk=$(MIBS= snmpwalk -v2c -c mirepo -M "$mibs" -m KSW7100-MIB -t 5 "127.0.0.1:$ksw_sim_port" kswMIB)
sed -n 1,3p <<<"$walk"
names=$(grep -c '^KSW7100-MIB::' <<<"$walk" || true)
numbers=$(grep -c '^\(SNMPv2-SMI::enterprises\|iso\)\.' <<<"$walk" || true)
echo "$names objects named, $numbers without a name"
[ "$names" -gt 500 ] && [ "$numbers" -eq 0 ]
ksw_sim_stop

echo "== smilint"
report=$(smilint -l 3 -p "$root/usr/share/ksw7100/mibs/SNMPv2-SMI" -p "$root/usr/share/ksw7100/mibs/SNMPv2-TC" \
  "$root/usr/share/snmp/mibs/KSW7100-MIB.txt" 2>&1)
[ -z "$report" ] || { echo "$report" >&2; exit 1; }

echo "== desktop-file-validate and appstreamcli"
desktop-file-validate "$root"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$root"/usr/share/metainfo/*.metainfo.xml

echo "== lintian"
lintian --fail-on error,warning "${debs[@]}"
echo "Packages checked: ${debs[*]}"
