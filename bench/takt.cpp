// SPDX-License-Identifier: GPL-3.0-or-later
// The tick rate a real run achieves with the real timer and event loop: the window is
// started as the main block starts it, "Los!" is clicked, and the ticks of T_Uhr are counted
// over a stretch of wall time. A run that ends is started again at once, so the count never
// pauses.
//   bench_takt [slow-motion factor, default 100] [seconds, default 2] [all: draw everything]
//              [diagramme: with the diagram window open [messwerte: on its table of values]]
//   With "kreuze" anywhere among the arguments, 10,000 crosses of a measured series stand on
//   the picture; with "foto", a 12-megapixel photo lies behind it; with "luft", a football's
//   air resistance; with "pfeile", the velocity arrows and their parts.
#include "Hauptprogramm/anschluss.h"
#include "Hauptprogramm/form1.h"
#include "diagrammfenster_oeffnen.h"
#include "erstesbild.h"
#include "experiment/messkreuze.h"
#include "hilfsmittel/zeitgeber.h"
#include "modell/fotomassstab.h"
#include "modell/messreihenstand.h"
#include "programm/ausstattung.h"
#include "schnittstelle/hauptfenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstring>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    const int faktor = argc > 1 ? std::atoi(argv[1]) : 100;
    const double sekunden = argc > 2 ? std::atof(argv[2]) : 2.0;
    const bool alles = argc > 3 && std::strcmp(argv[3], "all") == 0;
    const bool diagramme = argc > 4 && std::strcmp(argv[4], "diagramme") == 0;
    const bool messwerte = argc > 5 && std::strcmp(argv[5], "messwerte") == 0;

    TForm1 fenster;
    Ausstatten(*fenster.anschluss);
    fenster.show();
    // Ticks only count once the window is on screen and painting.
    QElapsedTimer warten;
    warten.start();
    while (!(fenster.windowHandle() && fenster.windowHandle()->isExposed()) &&
           warten.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);

    Messreihenstand reihe;
    if (std::any_of(argv + 1, argv + argc,
                    [](const char* a) { return !std::strcmp(a, "kreuze"); })) {
        ZeigeMesskreuze(*fenster.anschluss, reihe);
        Messreihe punkte;
        for (int i = 0; i < 10000; ++i)
            punkte.append({i * 1e-3, (i % 100) * 6.0, -(i / 100) * 5.0});
        reihe.Setze(punkte);
    }

    if (std::any_of(argv + 1, argv + argc, [](const char* a) { return !std::strcmp(a, "foto"); })) {
        QImage foto(4000, 3000, QImage::Format_RGB32);
        foto.fill(QColor(90, 120, 60));
        fenster.anschluss->SetzeFoto(foto, [groesse = foto.size()](int hoehe, QSize bild) {
            return Fotofaktor(groesse, bild, std::nullopt, hoehe);
        });
    }

    // With "luft" the throw with a football's air resistance runs beside the ideal one.
    if (std::any_of(argv + 1, argv + argc, [](const char* a) { return !std::strcmp(a, "luft"); }))
        fenster.anschluss->SetzeUmgebung({erdG, Luft::fussball, 0});

    if (std::any_of(argv + 1, argv + argc, [](const char* a) { return !std::strcmp(a, "pfeile"); }))
        fenster.anschluss->SetzePfeile(true, true);

    fenster.SB_FaktZeit->setValue(faktor);
    if (alles) {
        for (QCheckBox* k : {fenster.CB_Ueberl, fenster.CB_Fall, fenster.CB_gleichf,
                             fenster.CB_VerbFall, fenster.CB_VerbGleich, fenster.CB_Raster})
            k->setChecked(true);
    }

    if (diagramme) {
        OeffneDiagramme(fenster, messwerte);
        warten.restart();
        while (warten.elapsed() < 300)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    long ticks = 0;
    int laeufe = 1;
    // Connected after the window's own handler, so the tick has run when this sees it.
    QObject::connect(fenster.T_Uhr, &Zeitgeber::tick, &fenster, [&] {
        ++ticks;
        if (fenster.T_Uhr->intervall() == 0) {
            ++laeufe;
            fenster.BB_los->click();
        }
    });

    QElapsedTimer uhr;
    fenster.BB_los->click();
    uhr.start();
    QTimer::singleShot(static_cast<int>(sekunden * 1000), Qt::PreciseTimer, &fenster, [&] {
        const double vergangen = double(uhr.nsecsElapsed()) / 1e9;
        fenster.BB_Stop->click();
        std::printf("ticks_per_s=%.1f ticks=%ld runs=%d seconds=%.3f vmhwm_kib=%ld\n",
                    double(ticks) / vergangen, ticks, laeufe, vergangen,
                    erstesbild::SpitzenspeicherKiB());
        std::fflush(stdout);
        QCoreApplication::exit(0);
    });
    return app.exec();
}
