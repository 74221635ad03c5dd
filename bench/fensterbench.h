// SPDX-License-Identifier: GPL-3.0-or-later
// The main of a benchmark on the program's window with its additions, painted offscreen; the
// cases reach the window as the program's code does.
#pragma once

#include "Hauptprogramm/anschluss.h"
#include "Hauptprogramm/form1.h"
#include "programm/ausstattung.h"

#include <QApplication>
#include <benchmark/benchmark.h>

inline int FensterBenchmarks(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    TForm1 fenster;
    Ausstatten(*fenster.anschluss);
    fenster.show();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
