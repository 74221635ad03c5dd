#!/usr/bin/env bash
# Builds the Debian package from a build folder (default: build), checks what it holds and what
# it depends on, installs it and starts the installed program offscreen for a moment.
# As root the package is installed with apt (which must satisfy its dependencies) and removed
# again afterwards; otherwise it is unpacked into a temporary root.
set -euo pipefail
cd "$(dirname "$0")/.."
bau=$(realpath "${1:-build}")
skripte/pakete.sh dpkg-dev file appstream desktop-file-utils

cmake --build "$bau" -j"$(nproc)" --target parabolix
rm -f "$bau"/parabolix_*.deb
(cd "$bau" && cpack -G DEB >/dev/null)
paket=$(ls "$bau"/parabolix_*.deb)
echo "Paket: $paket"

fehler() { echo "FEHLER: $*" >&2; exit 1; }

abh=$(dpkg-deb -f "$paket" Depends)
echo "Depends: $abh"
for noetig in libc6 libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 libqt6charts6 qt6-qpa-plugins; do
    grep -q "\b$noetig" <<<"$abh" || fehler "Abhängigkeit $noetig fehlt"
done
[ "$(dpkg-deb -f "$paket" Section)" = science ] || fehler "Section ist nicht science"

inhalt=$(dpkg-deb -c "$paket" | awk '{print $6}')
for datei in ./usr/bin/parabolix \
    ./usr/lib/parabolix/libparabolix_diagramme.so \
    ./usr/share/applications/de.parabolix.Parabolix.desktop \
    ./usr/share/metainfo/de.parabolix.Parabolix.metainfo.xml \
    ./usr/share/man/man1/parabolix.1.gz \
    ./usr/share/icons/hicolor/scalable/apps/de.parabolix.Parabolix.svg; do
    grep -qx "$datei" <<<"$inhalt" || fehler "$datei fehlt im Paket"
done
for groesse in 16 22 24 32 48 64 128 256; do
    grep -qx "./usr/share/icons/hicolor/${groesse}x${groesse}/apps/de.parabolix.Parabolix.png" \
        <<<"$inhalt" || fehler "Symbol ${groesse}x${groesse} fehlt im Paket"
done

wurzel=$(mktemp -d)
installiert=0
aufraeumen() {
    if [ "$installiert" = 1 ]; then
        dpkg -r parabolix >/dev/null
    fi
    rm -rf "$wurzel"
}
trap aufraeumen EXIT

# A parabolix the user installed must not be replaced and removed by this check.
if [ "$(id -u)" -eq 0 ] && ! dpkg-query -W -f='${Status}' parabolix 2>/dev/null | grep -q "ok installed"; then
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$paket" >/dev/null
    installiert=1
    programm=/usr/bin/parabolix
    daten=/usr/share
else
    dpkg -x "$paket" "$wurzel"
    programm=$wurzel/usr/bin/parabolix
    daten=$wurzel/usr/share
    ldd "$programm" | grep -q "not found" && fehler "nicht aufgelöste Bibliotheken: $(ldd "$programm")"
fi
modul=$(dirname "$programm")/../lib/parabolix/libparabolix_diagramme.so
ldd "$modul" | grep -q "not found" && fehler "nicht aufgelöste Bibliotheken des Diagrammmoduls: $(ldd "$modul")"
# Qt Charts comes with the diagram window only, never with the program's start.
ldd "$programm" | grep -qi charts && fehler "das Programm lädt Qt Charts schon beim Start"

file "$programm" | grep -q "ELF" || fehler "$programm ist kein Programm"
desktop-file-validate "$daten/applications/de.parabolix.Parabolix.desktop"
appstreamcli validate --no-net "$daten/metainfo/de.parabolix.Parabolix.metainfo.xml"

[ "$("$programm" --version)" = "parabolix $(dpkg-deb -f "$paket" Version)" ] ||
    fehler "--version des installierten Programms passt nicht zur Paketversion"

# The program runs until it is closed, so being stopped by the timeout is the good outcome.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$programm" || status=$?
[ "$status" -eq 124 ] || fehler "das installierte Programm endete nach weniger als 3 s mit Status $status"
echo "Paket in Ordnung: installiert, gestartet, lief 3 s"
