#!/usr/bin/env bash
# Installs the Debian packages given as arguments when any of them is missing. An argument
# "-l file" stands for the packages listed in that file, one per line, "#" starting a comment.
set -euo pipefail
pakete=()
while [ $# -gt 0 ]; do
    if [ "$1" = -l ]; then
        mapfile -t -O ${#pakete[@]} pakete < <(sed 's/#.*//; s/[[:space:]]//g; /^$/d' "$2")
        shift 2
    else
        pakete+=("$1")
        shift
    fi
done
fehlt=()
for p in "${pakete[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlt+=("$p")
done
[ ${#fehlt[@]} -eq 0 ] && exit 0
als_root=()
[ "$(id -u)" -eq 0 ] || als_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
# Another apt at work (an update at boot, a second script) holds the lock: waited for, up to five
# minutes, rather than failing at once.
warten=(-o DPkg::Lock::Timeout=300)
"${als_root[@]}" apt-get "${warten[@]}" update -qq
"${als_root[@]}" apt-get "${warten[@]}" install -y -qq --no-install-recommends "${fehlt[@]}"
