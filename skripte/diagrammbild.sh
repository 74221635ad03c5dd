#!/usr/bin/env bash
# Takes the README's picture of the window "Diagramme": a throw of 250 cm/s at 40° with a flash
# every 5/100 s, run to its end, drawn by tests/diagrammbild.cpp.
#   skripte/diagrammbild.sh [BUILD_DIR] [OUT.png]    (defaults: build, docs/diagramme.png)
set -euo pipefail
cd "$(dirname "$0")/.."
bau=${1:-build}
ziel=${2:-docs/diagramme.png}
skripte/pakete.sh -l skripte/baupakete

[ -f "$bau/CMakeCache.txt" ] ||
    cmake -S . -B "$bau" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
cmake --build "$bau" -j"$(nproc)" --target diagrammbild
mkdir -p "$(dirname "$ziel")"
XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)} QT_QPA_PLATFORM=offscreen \
    "$bau/tests/diagrammbild" "$ziel" 2>/dev/null
echo "gespeichert: $ziel"
