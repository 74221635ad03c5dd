#!/bin/sh
# The installed command's behaviour: exit status, stdout and stderr of the options, in German and
# in English.   programmaufruf.sh PROGRAM VERSION WINDOW_PROBE
set -u
programm=$1
version=$2
probe=$3
fehler=0
pruefe() { # description, expected status, actual status
    if [ "$2" != "$3" ]; then
        echo "FEHLER: $1: Status $3 statt $2" >&2
        fehler=1
    fi
}
enthaelt() { # description, text, expected piece
    case $2 in
    *"$3"*) ;;
    *) echo "FEHLER: $1: »$3« fehlt in »$2«" >&2; fehler=1 ;;
    esac
}
# Starts the program with the window probe preloaded and waits until the probe reports the
# painted window or the program ends, whichever comes first; the bound is only a safety net
# against a hang. A running program is then stopped. Sets s to "läuft" when the window came with
# the program still running, else to its exit status, and meldung to its stderr.
bis_zum_fenster() { # [NAME=VALUE...] program arguments...
    ordner=$(mktemp -d)
    mkfifo "$ordner/aus"
    # A program built with the address sanitizer would want its runtime before the probe.
    env LD_PRELOAD="$probe" ASAN_OPTIONS="${ASAN_OPTIONS:-}:verify_asan_link_order=0" "$@" \
        >"$ordner/aus" 2>"$ordner/fehler" &
    pid=$!
    zeile=$(timeout 60 head -n 1 <"$ordner/aus")
    if [ "$zeile" = Fenster ] && kill "$pid" 2>/dev/null; then
        wait "$pid" 2>/dev/null
        s=läuft
    else
        kill "$pid" 2>/dev/null
        wait "$pid"; s=$?
    fi
    meldung=$(cat "$ordner/fehler")
    rm -rf "$ordner"
}
unset LANGUAGE LC_ALL LC_MESSAGES
export LANG=de_DE.UTF-8
# No display at all: the answers must come before Qt looks for one.
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb

aus=$("$programm" --version 2>/dev/null); s=$?
pruefe "--version" 0 $s
[ "$aus" = "parabolix $version" ] || { echo "FEHLER: --version gab »$aus«" >&2; fehler=1; }

aus=$("$programm" --help 2>/dev/null); s=$?
pruefe "--help" 0 $s
enthaelt "--help" "$aus" "--zoom FAKTOR"
enthaelt "--help" "$aus" "--version"

for falsch in 0 9 nonsense 1,5; do
    aus=$("$programm" --zoom "$falsch" 2>/dev/null); s=$?
    pruefe "--zoom $falsch" 2 $s
    [ -z "$aus" ] || { echo "FEHLER: --zoom $falsch schrieb auf stdout" >&2; fehler=1; }
    meldung=$("$programm" --zoom "$falsch" 2>&1 >/dev/null)
    enthaelt "--zoom $falsch" "$meldung" "„$falsch“ ist kein Zoomfaktor"
done
# A start value out of its range or of the wrong kind ends the program before any window.
for falsch in "--angle 91" "--speed schnell" "--draw kreis" "--gravity 0" "--air golf" "--drag 1,5"; do
    # shellcheck disable=SC2086
    aus=$("$programm" $falsch 2>&1); s=$?
    pruefe "$falsch" 2 $s
    enthaelt "$falsch" "$aus" "${falsch%% *}"
done
meldung=$("$programm" --unbekannt 2>&1 >/dev/null); s=$?
pruefe "--unbekannt" 2 $s
enthaelt "--unbekannt" "$meldung" "unbekannte Option „--unbekannt“"
# An option given twice is refused like a key twice in a settings file.
meldung=$("$programm" --angle 10 --angle=20 2>&1 >/dev/null); s=$?
pruefe "--angle zweimal" 2 $s
enthaelt "--angle zweimal" "$meldung" "„--angle“ kommt zweimal vor"
# Control characters from the command line are shown, not obeyed by the terminal.
esc=$(printf '\033')
meldung=$("$programm" --draw "$(printf '\033]0;x\007')" 2>&1 >/dev/null); s=$?
pruefe "--draw mit Steuerzeichen" 2 $s
enthaelt "--draw mit Steuerzeichen" "$meldung" '\x1B]0;x\x07'
case $meldung in
*"$esc"*) echo "FEHLER: ein Steuerzeichen kam roh auf stderr" >&2; fehler=1 ;;
esac

# English, and LANG=C stays German.
meldung=$(LANG=en_GB.UTF-8 "$programm" --zoom 0 2>&1 >/dev/null)
enthaelt "englisch --zoom 0" "$meldung" "is not a zoom factor"
aus=$(LANG=en_GB.UTF-8 "$programm" --help)
enthaelt "englisch --help" "$aus" "--zoom FACTOR"
meldung=$(LANG=C "$programm" --zoom 0 2>&1 >/dev/null)
enthaelt "LANG=C --zoom 0" "$meldung" "ist kein Zoomfaktor"
meldung=$(LANG=C LANGUAGE=en "$programm" --zoom 0 2>&1 >/dev/null)
enthaelt "LANG=C LANGUAGE=en --zoom 0" "$meldung" "ist kein Zoomfaktor"
meldung=$(LANGUAGE=en:de "$programm" --zoom 0 2>&1 >/dev/null)
enthaelt "LANGUAGE=en:de --zoom 0" "$meldung" "is not a zoom factor"

# A good zoom with one of Qt's own options starts the window, which runs until stopped.
bis_zum_fenster "$programm" -platform offscreen --zoom 1.5
pruefe "-platform offscreen --zoom 1.5" läuft $s
# Qt's offscreen screen is 800 x 600: a larger window is scaled down to fit, and says so.
bis_zum_fenster QT_SCALE_FACTOR=3 "$programm" -platform offscreen --zoom 4
enthaelt "zu groß für den Bildschirm" "$meldung" "Vergrößerung auf das 1-Fache begrenzt (statt 12)"
# The desktop's factor alone is capped as well; 40 once asked for pictures beyond memory.
bis_zum_fenster QT_SCALE_FACTOR=40 "$programm" -platform offscreen
pruefe "QT_SCALE_FACTOR=40" läuft $s
enthaelt "QT_SCALE_FACTOR=40" "$meldung" "Vergrößerung auf das 1-Fache begrenzt (statt 40)"
# The screen's own factor counts as well; at 41 and more Qt's painting once crashed.
for schirm in 30 60; do
    meldung=$(QT_SCREEN_SCALE_FACTORS=$schirm timeout 3 "$programm" -platform offscreen 2>&1 >/dev/null)
    s=$?
    pruefe "QT_SCREEN_SCALE_FACTORS=$schirm" 124 $s
    # About 1: the screen's free area is known in whole pixels at its own factor.
    enthaelt "QT_SCREEN_SCALE_FACTORS=$schirm" "$meldung" "begrenzt (statt $schirm)"
done
# Nothing capped, nothing said.
meldung=$(timeout 3 "$programm" -platform offscreen 2>&1 >/dev/null)
case $meldung in
*Vergrößerung*) echo "FEHLER: ohne Vergrößerung gemeldet: »$meldung«" >&2; fehler=1 ;;
esac
# A vanishing factor once crashed as well.
bis_zum_fenster QT_SCALE_FACTOR=1e-300 "$programm" -platform offscreen
pruefe "QT_SCALE_FACTOR=1e-300" läuft $s

exit $fehler
