#!/usr/bin/env bash
# Takes the README's picture of a filmed throw: a film made by tests/videobild.cpp, opened in
# the window "Video", its ball marked, and every third frame taken over as the strobe picture.
#   skripte/videobild.sh [BUILD_DIR] [OUT.png]    (defaults: build, docs/video.png)
set -euo pipefail
cd "$(dirname "$0")/.."
bau=${1:-build}
ziel=${2:-docs/video.png}
skripte/pakete.sh -l skripte/baupakete

[ -f "$bau/CMakeCache.txt" ] ||
    cmake -S . -B "$bau" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON
cmake --build "$bau" -j"$(nproc)" --target videobild
mkdir -p "$(dirname "$ziel")"
XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)} QT_QPA_PLATFORM=offscreen \
    "$bau/tests/videobild" "$ziel" 2>/dev/null
echo "gespeichert: $ziel"
