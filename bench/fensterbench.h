// SPDX-License-Identifier: GPL-3.0-or-later
// The main of a benchmark on the program's window with its additions, painted offscreen; the
// cases reach the window as the program's code does.
#pragma once

#include "Hauptprogramm/anschluss.h"
#include "Hauptprogramm/form1.h"
#include "programm/ausstattung.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <functional>

struct Fensterwahl {
    // Before the application object exists, as the environment and its attributes must be.
    std::function<void()> vorDerAnwendung = {};
    // Before the window is made, such as a clock of the benchmark's own.
    std::function<void()> vorDemFenster = {};
    // Until the window is exposed, a repaint paints nothing.
    bool sichtbarAbwarten = false;
};

inline int FensterBenchmarks(int argc, char** argv, const Fensterwahl& wahl = {})
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    if (wahl.vorDerAnwendung)
        wahl.vorDerAnwendung();
    QApplication app(argc, argv);
    if (wahl.vorDemFenster)
        wahl.vorDemFenster();
    TForm1 fenster;
    Ausstatten(*fenster.anschluss);
    fenster.show();
    QElapsedTimer warten;
    warten.start();
    while (wahl.sichtbarAbwarten && !fenster.windowHandle()->isExposed() && warten.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
