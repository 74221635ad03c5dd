// SPDX-License-Identifier: GPL-3.0-or-later
// One tick of a run, and the redraw of the stroboscope picture, on the program's window.
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "hilfsmittel/stoppuhr.h"
#include "hilfsmittel/zeitgeber.h"

#include <QApplication>
#include <QCheckBox>
#include <QScrollBar>
#include <QToolButton>
#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

std::int64_t uhrzeit = 0; // nanoseconds

void AlleZeichnen(TForm1& f)
{
    for (QCheckBox* k : {f.CB_Ueberl, f.CB_Fall, f.CB_gleichf, f.CB_VerbFall, f.CB_VerbGleich})
        k->setChecked(true);
}

// A tick that moves all three discs and draws a flash with both connecting lines. The clock
// stands still at 0.35 s, so the run never ends and flash 3 is due at every iteration.
void BM_Schritt(benchmark::State& zustand)
{
    TForm1& f = *Form1;
    AlleZeichnen(f);
    f.SB_Winkel->setValue(30);
    f.T_Uhr->starten = [](QTimer&, int) { return true; };
    uhrzeit = 0;
    f.BB_losClick();
    uhrzeit = 350000000;
    for (auto _ : zustand) {
        Szene.Blitzzahl = 3;
        Schritt();
    }
    if (Szene.Blitzzahl != 4 || f.T_Uhr->intervall() != 3)
        zustand.SkipWithError("the tick drew no flash or ended the run");
    f.BB_StopClick();
}
BENCHMARK(BM_Schritt);

// The full redraw with every motion, both connecting lines and the grid.
void BM_Nachzeichnen(benchmark::State& zustand)
{
    TForm1& f = *Form1;
    AlleZeichnen(f);
    f.CB_Raster->setChecked(true);
    f.SB_Anpassen->setChecked(true);
    f.SB_Winkel->setValue(45);
    Szene.BahnGezeigt = true;
    for (auto _ : zustand)
        Nachzeichnen();
}
BENCHMARK(BM_Nachzeichnen)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SetzeUhrZaehler([] { return uhrzeit; }, 1000000000);
    TForm1 fenster;
    fenster.show();

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
