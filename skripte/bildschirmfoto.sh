#!/usr/bin/env bash
# Takes the README's screenshot: starts the program under a private Xvfb, moves the origin
# down, ticks every motion and both connecting lines, sets speed, angle, flash interval and
# slow motion, presses "Los!" and saves the window in the middle of the run.
#   skripte/bildschirmfoto.sh [BUILD_DIR] [OUT.png]    (defaults: build, docs/screenshot.png)
set -euo pipefail
cd "$(dirname "$0")/.."
bau=${1:-build}
ziel=${2:-docs/screenshot.png}
skripte/pakete.sh -l skripte/baupakete xvfb xdotool imagemagick

if [ ! -x "$bau/parabolix" ]; then
    [ -f "$bau/CMakeCache.txt" ] ||
        cmake -S . -B "$bau" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
    cmake --build "$bau" -j"$(nproc)" --target parabolix
fi

kanal=$(mktemp -u)
mkfifo "$kanal"
Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp 3>"$kanal" >/dev/null 2>&1 &
xpid=$!
read -r anzeige <"$kanal"
rm -f "$kanal"
export DISPLAY=:$anzeige QT_QPA_PLATFORM=xcb
XDG_RUNTIME_DIR=$(mktemp -d)
export XDG_RUNTIME_DIR
protokoll=$(mktemp)
"$bau/parabolix" >"$protokoll" 2>&1 &
ppid_=$!
trap 'kill $ppid_ $xpid 2>/dev/null; wait $ppid_ $xpid 2>/dev/null; rm -rf "$XDG_RUNTIME_DIR" "$protokoll"' EXIT

fenster=$(timeout 20 xdotool search --sync --onlyvisible --name '^Parabolix$' | head -1)
[ -n "$fenster" ] || { cat "$protokoll" >&2; echo "kein Fenster erschienen" >&2; exit 1; }
sleep 1

# Window coordinates: the left panel starts at (0, 0), the picture at (193, 5), the group
# box "Zeichnen" at (8, 260) with its boxes placed relative to it.
klick() { xdotool mousemove --window "$fenster" "$1" "$2" click 1; sleep 0.2; }
eintragen() { # field centre x, y; new value
    klick "$1" "$2"
    xdotool key End BackSpace BackSpace BackSpace BackSpace BackSpace BackSpace
    xdotool type "$3"
    xdotool key Return
    sleep 0.3
}

# Drag the origin from picture pixel (60, 54) down to (60, 334), in steps it can follow.
xdotool mousemove --window "$fenster" 253 59 mousedown 1
for y in $(seq 79 20 339); do
    xdotool mousemove --window "$fenster" 253 "$y"
    sleep 0.05
done
xdotool mouseup 1
sleep 0.3

klick 24 314 # gleichförmige Bewegung
klick 44 329 # Verbindung (gleichförmig)
klick 24 346 # Fallbewegung
klick 44 361 # Verbindung (Fall)

eintragen 38 33 250   # speed, cm/s
eintragen 38 76 40    # angle, degrees
eintragen 38 199 5    # flash every 5/100 s
eintragen 38 241 20   # slow motion

klick 51 505 # Los!
sleep 6.4 # a third of a second of the throw
xdotool mousemove --window "$fenster" 700 540 # keep the pointer off the marks
sleep 0.3
mkdir -p "$(dirname "$ziel")"
import -window "$fenster" "$ziel"
echo "gespeichert: $ziel"
