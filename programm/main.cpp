// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hauptprogramm/form1.h"
#include "programm/befehlszeile.h"
#include "programm/sprache.h"

#include <QApplication>
#include <cstdio>

namespace {

// Qt scales every window, font and picture by this factor when it is set before the
// application object exists; a factor the desktop already set is kept and multiplied.
void SetzeZoom(double zoom)
{
    if (zoom == 1)
        return;
    bool gesetzt = false;
    const double vorher = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&gesetzt);
    qputenv("QT_SCALE_FACTOR", QByteArray::number(gesetzt && vorher > 0 ? vorher * zoom : zoom));
}

} // namespace

int main(int argc, char* argv[])
{
    Sprache sprache(QLocale::system().name(), QLocale::system().uiLanguages());
    QLocale::setDefault(sprache.gebietsschema());

    Befehlszeile befehl;
    if (argc > 1) {
        // A plain application object carries the translations and needs no display, so
        // --help and a wrong option are answered in any terminal, before a window exists.
        // Without arguments there is nothing to answer, and the start does not pay for it.
        QCoreApplication vorab(argc, argv);
        sprache.installiere();
        befehl = LiesBefehlszeile(QCoreApplication::arguments());
    }
    switch (befehl.art) {
    case Befehlszeile::Art::Hilfe:
    case Befehlszeile::Art::Version:
        std::fputs(befehl.text.toLocal8Bit().constData(), stdout);
        return 0;
    case Befehlszeile::Art::Fehler:
        std::fputs(befehl.text.toLocal8Bit().constData(), stderr);
        return 2;
    case Befehlszeile::Art::Starten:
        break;
    }

    SetzeZoom(befehl.zoom);
    QApplication app(argc, argv);
    sprache.installiere();
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.parabolix.Parabolix"));
    TForm1 fenster;
    fenster.show();
    return app.exec();
}
