// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hauptprogramm/anschluss.h"
#include "hilfsmittel/dateiausgabe.h"
#include "modell/befehlszeile.h"
#include "modell/meldungstext.h"
#include "modell/sprache.h"
#include "modell/zoomgrenze.h"
#include "programm/ausstattung.h"
#include "unterricht/einstellungen.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Qt scales every window, font and picture by the screen's own device pixel ratio (the
// platform's, with the desktop's dpi or QT_SCREEN_SCALE_FACTORS) times QT_SCALE_FACTOR, which
// is read before the application object exists; a factor the desktop already set there is kept
// and multiplied by the zoom. The product of all stays small enough for the window to fit the
// screen it opens on, measured in the screen's own pixels, which only an application object can
// tell: one is made for that alone. A huge product would otherwise ask for pictures larger than
// memory, or crash Qt's painting.
void SetzeZoom(double zoom, int argc, char** argv, Sprache& sprache)
{
    const QByteArray umgebung = qgetenv("QT_SCALE_FACTOR");
    const double gewuenscht = Skalierung(umgebung, zoom);
    double faktor = gewuenscht;
    // Measured at the screen's own ratio alone.
    qputenv("QT_SCALE_FACTOR", "1");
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
            const double eigen = bildschirm->devicePixelRatio();
            const Zoomgrenze grenze = BegrenzterZoom(
                gewuenscht, eigen, QSizeF(bildschirm->availableGeometry().size()) * eigen,
                QSizeF(800, 580));
            faktor = grenze.faktor;
            if (grenze.begrenzt) {
                const QString text =
                    QCoreApplication::translate(
                        "Befehlszeile",
                        "Vergrößerung auf das %1-Fache begrenzt (statt %2), damit das Fenster "
                        "auf den Bildschirm passt.\n")
                        .arg(QString::number(grenze.gesamt, 'g', 3),
                             QString::number(grenze.gewuenscht, 'g', 3));
                std::fputs(text.toLocal8Bit().constData(), stderr);
            }
        }
    }
    // Left as it was when nothing is scaled.
    if (faktor == 1 && umgebung.isEmpty())
        qunsetenv("QT_SCALE_FACTOR");
    else
        qputenv("QT_SCALE_FACTOR", QByteArray::number(faktor, 'g', 17));
}

// Qt's own messages may quote an argument or a variable: its control characters are shown,
// not obeyed by the terminal.
void Melde(QtMsgType art, const QMessageLogContext& kontext, const QString& text)
{
    const QString zeile = Sichtbar(qFormatLogMessage(art, kontext, text)) + QLatin1Char('\n');
    std::fputs(zeile.toLocal8Bit().constData(), stderr);
}

} // namespace

int main(int argc, char* argv[])
{
    qInstallMessageHandler(Melde);
    BereiteDateiausgabeVor();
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
    const std::unique_ptr<QWidget> fenster = NeuesHauptfenster();
    Hauptfenster& anschluss = AnschlussVon(*fenster);
    Ausstatten(anschluss);
    Beginne(anschluss, befehl);
    return app.exec();
}
