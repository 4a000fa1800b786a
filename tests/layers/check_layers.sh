#!/usr/bin/env bash
# The layers of the source tree: each folder may include only the folders listed for it (its own
# and those below it). Prints every include that reaches up, and fails when there is one.
#   check_layers.sh SOURCE_DIR
set -u
root=${1:?usage: check_layers.sh SOURCE_DIR}
cd "$root" || exit 2

# folder: the top folders of src/ its files may include.
declare -A allowed=(
  [src/platform]="platform"
  [src/snmp]="platform snmp values"
  [src/values]="platform snmp values"
  [src/catalogue]="platform snmp values catalogue"
  [src/binding]="platform snmp values catalogue binding"
  [src/pages]="platform snmp values catalogue binding pages"
  [src/features]="platform snmp values catalogue binding pages features"
  [src/panel]="platform snmp values catalogue binding pages panel"
  [src/app]="platform snmp values catalogue binding pages features panel app"
  [sim]="platform snmp values catalogue"
  [tools]="platform snmp values catalogue manual"
)

status=0
for folder in "${!allowed[@]}"; do
  [ -d "$folder" ] || continue
  while IFS= read -r hit; do
    file=${hit%%:*}
    target=$(sed -E 's/.*#include "([a-z_0-9]+)\/.*/\1/' <<<"$hit")
    if [[ " ${allowed[$folder]} " != *" $target "* ]]; then
      echo "$file includes $target/, above its layer (${folder} may include: ${allowed[$folder]})"
      status=1
    fi
  done < <(grep -rnoE '#include "[a-z_0-9]+/' "$folder" --include='*.h' --include='*.cpp' | sed 's/:[0-9]*:/:/')
done
[ "$status" = 0 ] && echo "layers hold"
exit "$status"
