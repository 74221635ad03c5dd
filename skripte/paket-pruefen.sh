#!/usr/bin/env bash
# Builds the Debian package from a build folder (default: build), checks what it holds and what
# it depends on, checks it with lintian, installs it, starts the installed program offscreen for
# a moment and opens its diagrams. The build folder must be set up for /usr and with the tests:
#   cmake -S . -B build -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=ON
# As root the package is installed with apt (which must satisfy its dependencies) and removed
# again afterwards; otherwise it is unpacked into a temporary root.
set -euo pipefail
cd "$(dirname "$0")/.."
bau=$(realpath "${1:-build}")
skripte/pakete.sh dpkg-dev file appstream desktop-file-utils lintian

fehler() { echo "FEHLER: $*" >&2; exit 1; }

# The program takes its diagram module from the library folder it was built for, and the package
# installs under the same prefix.
eingestellt() { sed -n "s/^$1:[A-Z]*=//p" "$bau/CMakeCache.txt"; }
[ "$(eingestellt CMAKE_INSTALL_PREFIX)" = /usr ] && [ "$(eingestellt BUILD_TESTING)" = ON ] ||
    fehler "$bau ist nicht für das Paket eingerichtet; nötig:" \
        "cmake -S . -B $bau -DCMAKE_INSTALL_PREFIX=/usr -DBUILD_TESTING=ON"
bibliotheken=$(eingestellt CMAKE_INSTALL_LIBDIR)
case $bibliotheken in
/*) ;;
*) bibliotheken=/usr/$bibliotheken ;;
esac
modulort=$bibliotheken/parabolix/libparabolix_diagramme.so

cmake --build "$bau" -j"$(nproc)" --target parabolix diagrammprobe
rm -f "$bau"/parabolix_*.deb
(cd "$bau" && cpack -G DEB >/dev/null)
paket=$(ls "$bau"/parabolix_*.deb)
echo "Paket: $paket"

abh=$(dpkg-deb -f "$paket" Depends)
echo "Depends: $abh"
for noetig in libc6 libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 libqt6svg6 \
    libqt6charts6 qt6-qpa-plugins qt6-translations-l10n; do
    grep -q "\b$noetig" <<<"$abh" || fehler "Abhängigkeit $noetig fehlt"
done
[ "$(dpkg-deb -f "$paket" Section)" = science ] || fehler "Section ist nicht science"
# Debian's descriptions are in English.
beschreibung=$(dpkg-deb -f "$paket" Description)
grep -q "uniform motion" <<<"$beschreibung" && ! grep -q "[äöüÄÖÜß]" <<<"$beschreibung" ||
    fehler "die Paketbeschreibung ist nicht englisch: $beschreibung"

inhalt=$(dpkg-deb -c "$paket" | awk '{print $6}')
for datei in ./usr/bin/parabolix \
    ".$modulort" \
    ./usr/share/applications/de.parabolix.Parabolix.desktop \
    ./usr/share/metainfo/de.parabolix.Parabolix.metainfo.xml \
    ./usr/share/mime/packages/de.parabolix.Parabolix.xml \
    ./usr/share/man/man1/parabolix.1.gz \
    ./usr/share/man/de/man1/parabolix.1.gz \
    ./usr/share/icons/hicolor/scalable/mimetypes/application-x-parabolix.svg \
    ./usr/share/doc/parabolix/copyright \
    ./usr/share/doc/parabolix/changelog.gz \
    ./usr/share/lintian/overrides/parabolix \
    ./usr/share/icons/hicolor/scalable/apps/de.parabolix.Parabolix.svg; do
    grep -qx "$datei" <<<"$inhalt" || fehler "$datei fehlt im Paket"
done
for groesse in 16 22 24 32 48 64 128 256; do
    grep -qx "./usr/share/icons/hicolor/${groesse}x${groesse}/apps/de.parabolix.Parabolix.png" \
        <<<"$inhalt" || fehler "Symbol ${groesse}x${groesse} fehlt im Paket"
    grep -qx "./usr/share/icons/hicolor/${groesse}x${groesse}/mimetypes/application-x-parabolix.png" \
        <<<"$inhalt" || fehler "Dateisymbol ${groesse}x${groesse} fehlt im Paket"
done
# The English page is the program's own, the German one follows a German locale.
seite() { dpkg-deb --fsys-tarfile "$paket" | tar -xO "$1" | gzip -dc; }
# Read whole before grep looks, which may stop reading early.
englisch=$(seite ./usr/share/man/man1/parabolix.1.gz)
deutsch=$(seite ./usr/share/man/de/man1/parabolix.1.gz)
eintrag=$(dpkg-deb --fsys-tarfile "$paket" | tar -xO ./usr/share/applications/de.parabolix.Parabolix.desktop)
grep -q "^\.SH DESCRIPTION" <<<"$englisch" || fehler "die Handbuchseite in man1 ist nicht die englische"
grep -q "^\.SH BESCHREIBUNG" <<<"$deutsch" || fehler "die Handbuchseite in de/man1 ist nicht die deutsche"
grep -qx "StartupWMClass=parabolix" <<<"$eintrag" || fehler "StartupWMClass fehlt im Desktop-Eintrag"

version=$(dpkg-deb -f "$paket" Version)
[ "$(dpkg-deb --fsys-tarfile "$paket" | tar -xO ./usr/share/doc/parabolix/changelog.gz |
    gzip -dc | dpkg-parsechangelog -l- -SVersion)" = "$version" ] ||
    fehler "der neueste Eintrag in data/changelog ist nicht der der Paketversion $version"

# Errors and warnings fail; what the package accepts stands with its reason in
# data/parabolix.lintian-overrides, and informational tags are shown.
status=0
befund=$(lintian --pedantic --display-info --fail-on error,warning "$paket" 2>&1) || status=$?
grep -v -e "running with root privileges" -e "^$" <<<"$befund" || true
[ "$status" -eq 0 ] || fehler "lintian meldet Fehler oder Warnungen"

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
    # Waits for another apt's lock instead of failing.
    DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300 install -y -qq \
        --no-install-recommends "$paket" >/dev/null
    installiert=1
    programm=/usr/bin/parabolix
    daten=/usr/share
else
    dpkg -x "$paket" "$wurzel"
    programm=$wurzel/usr/bin/parabolix
    daten=$wurzel/usr/share
    ldd "$programm" | grep -q "not found" && fehler "nicht aufgelöste Bibliotheken: $(ldd "$programm")"
fi
if [ "$installiert" = 1 ]; then modul=$modulort; else modul=$wurzel$modulort; fi
ldd "$modul" | grep -q "not found" && fehler "nicht aufgelöste Bibliotheken des Diagrammmoduls: $(ldd "$modul")"
# Qt Charts comes with the diagram window only, never with the program's start.
ldd "$programm" | grep -qi charts && fehler "das Programm lädt Qt Charts schon beim Start"

file "$programm" | grep -q "ELF" || fehler "$programm ist kein Programm"
# Built elsewhere, it runs the same: no path of the build folder is built in.
for datei in "$programm" "$modul"; do
    ! grep -qF "$bau" "$datei" || fehler "$datei enthält den Pfad des Bauordners $bau"
done
desktop-file-validate "$daten/applications/de.parabolix.Parabolix.desktop"
appstreamcli validate --no-net "$daten/metainfo/de.parabolix.Parabolix.metainfo.xml"

[ "$("$programm" --version)" = "parabolix $version" ] ||
    fehler "--version des installierten Programms passt nicht zur Paketversion"

# The program runs until it is closed, so being stopped by the timeout is the good outcome.
status=0
QT_QPA_PLATFORM=offscreen timeout 3 "$programm" || status=$?
[ "$status" -eq 124 ] || fehler "das installierte Programm endete nach weniger als 3 s mit Status $status"

# The diagrams opened with Ctrl+G, by a probe preloaded into the program: installed, it takes the
# package's module; unpacked elsewhere, it still looks only where the package installs it.
probe=$(QT_QPA_PLATFORM=offscreen timeout 60 env LD_PRELOAD="$bau/tests/libdiagrammprobe.so" \
    "$programm" 2>/dev/null) || fehler "die Diagramme ließen sich nicht öffnen: $probe"
if [ "$installiert" = 1 ]; then
    grep -qx "Fenster" <<<"$probe" && grep -qx "Modul: $modulort" <<<"$probe" ||
        fehler "das installierte Programm öffnet die Diagramme nicht aus $modulort: $probe"
    diagramme="öffnete die Diagramme aus $modulort"
else
    grep -q "$modulort" <<<"$probe" && ! grep -q "$wurzel" <<<"$probe" ||
        fehler "das ausgepackte Programm sucht sein Modul nicht nur in $modulort: $probe"
    diagramme="sucht die Diagramme nur in $modulort"
fi
echo "Paket in Ordnung: installiert, gestartet, lief 3 s, $diagramme"
