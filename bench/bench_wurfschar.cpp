// SPDX-License-Identifier: GPL-3.0-or-later
// Throws compared: the family of throws with its envelope worked out and drawn over the
// picture, without and with air; and a run's tick with its repaint, without kept throws and
// with five.
#include "Hauptprogramm/anschluss.h"
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "fensterbench.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/schichtzeichner.h"
#include "hilfsmittel/stoppuhr.h"
#include "hilfsmittel/zeitgeber.h"
#include "modell/luftwiderstand.h"
#include "modell/wurfschar.h"
#include "programm/ausstattung.h"
#include "unterricht/bildmenue.h"
#include "unterricht/wurfvergleich.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <cstdint>

namespace {

std::int64_t uhrzeit = 0; // nanoseconds

// /0 without air, /1 with the table-tennis ball: what the layer does on each change of the
// values, its paths and envelope, then drawn onto a bitmap of the picture.
void BM_Wurfschar(benchmark::State& zustand)
{
    const Fensterstand stand = Form1->anschluss->Stand();
    const Bildgrenzen grenzen{stand.welt.Links, stand.welt.Rechts, stand.welt.Oben,
                              stand.welt.Unten};
    const double k = zustand.range(0) == 0 ? 0 : WiderstandK(Luft::tischtennis);
    QImage bild(stand.bildgroesse, QImage::Format_ARGB32_Premultiplied);
    for (auto _ : zustand) {
        const QList<Scharbahn> schar = Wurfschar(300, 981, k, 0, grenzen);
        const QList<QPointF> huelle = Einhuellende(300, 981, k, 0, grenzen);
        bild.fill(Qt::transparent);
        QPainter maler(&bild);
        Pixelschicht zeichner(maler, stand.welt, stand.bildgroesse);
        for (const Scharbahn& b : schar) {
            zeichner.Linienzug(b.punkte, scharfarbe, false);
            zeichner.Aufschrift(QStringLiteral("%1°").arg(b.winkel), b.scheitel.x(), b.scheitel.y(),
                                scharfarbe);
        }
        zeichner.Linienzug(huelle, huellfarbe, true);
    }
}
BENCHMARK(BM_Wurfschar)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// /0 without kept throws, /5 with five: a tick of a run that draws a flash, and what it changed
// on the picture painted with what stands over it, as the screen does at every tick.
void BM_LaufMitBehaltenen(benchmark::State& zustand)
{
    TForm1& f = *Form1;
    Wurfvergleich& vergleich = f.findChild<Bildmenue*>()->vergleich();
    vergleich.Entferne();
    f.SB_Anpassen->setChecked(true);
    for (int i = 0; i < zustand.range(0); ++i) {
        f.SB_Winkel->setValue(15 + 10 * i);
        Szene.BahnGezeigt = true;
        Nachzeichnen();
        vergleich.Behalte();
    }
    f.SB_Anpassen->setChecked(false);
    f.SB_Winkel->setValue(75);
    f.T_Uhr->starten = [](QTimer&, int) { return true; };
    uhrzeit = 0;
    f.BB_losClick();
    uhrzeit = 350000000;
    for (auto _ : zustand) {
        Szene.Blitzzahl = 3;
        Schritt();
        // The parts of the picture the tick changed, painted as the event loop paints them.
        QCoreApplication::processEvents();
    }
    if (Szene.Blitzzahl != 4 || f.T_Uhr->intervall() != 3)
        zustand.SkipWithError("the tick drew no flash or ended the run");
    f.BB_StopClick();
    vergleich.Entferne();
}
BENCHMARK(BM_LaufMitBehaltenen)->Arg(0)->Arg(1)->Arg(5)->MeasureProcessCPUTime()->UseRealTime();

} // namespace

int main(int argc, char** argv)
{
    return FensterBenchmarks(
        argc, argv,
        {.vorDemFenster = [] { SetzeUhrZaehler([] { return uhrzeit; }, 1000000000); },
         .sichtbarAbwarten = true});
}
