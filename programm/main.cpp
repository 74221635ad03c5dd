// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hauptprogramm/einstellungen.h"
#include "Hauptprogramm/form1.h"
#include "programm/befehlszeile.h"
#include "programm/sprache.h"

#include <QApplication>
#include <QScreen>
#include <cstdio>
#include <vector>

namespace {

// Qt scales every window, font and picture by this factor when it is set before the
// application object exists; a factor the desktop already set is kept and multiplied. The
// product stays small enough for the window to fit the screen it opens on, which only an
// application object can tell: one is made for that alone.
void SetzeZoom(double zoom, int argc, char** argv, Sprache& sprache)
{
    if (zoom == 1)
        return;
    bool gesetzt = false;
    const double vorher = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&gesetzt);
    const double desktop = gesetzt && vorher > 0 ? vorher : 1;
    double faktor = desktop * zoom;
    {
        // Qt takes its own options (-platform) out of the list it is given: a copy keeps them
        // for the real application.
        std::vector<char*> argumente(argv, argv + argc + 1);
        QGuiApplication messung(argc, argumente.data());
        sprache.installiere();
        const QScreen* bildschirm = QGuiApplication::screenAt(QPoint(0, 0));
        if (!bildschirm)
            bildschirm = QGuiApplication::primaryScreen();
        if (bildschirm) {
            // In device pixels, so the desktop's own factor is part of the measure.
            const QSizeF frei =
                QSizeF(bildschirm->availableGeometry().size()) * bildschirm->devicePixelRatio();
            const double passend = PassenderZoom(faktor, frei.width(), frei.height(), 800, 580);
            if (passend < faktor) {
                const QString text =
                    QCoreApplication::translate(
                        "Befehlszeile",
                        "Vergrößerung auf das %1-Fache begrenzt (statt %2), damit das Fenster "
                        "auf den Bildschirm passt.\n")
                        .arg(QString::number(passend, 'g', 3), QString::number(faktor, 'g', 3));
                std::fputs(text.toLocal8Bit().constData(), stderr);
                faktor = passend;
            }
        }
    }
    qputenv("QT_SCALE_FACTOR", QByteArray::number(faktor));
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

    SetzeZoom(befehl.zoom, argc, argv, sprache);
    QApplication app(argc, argv);
    sprache.installiere();
    // Lets the desktop match the window to its menu entry and icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("de.parabolix.Parabolix"));
    TForm1 fenster;
    Beginne(fenster, befehl);
    return app.exec();
}
