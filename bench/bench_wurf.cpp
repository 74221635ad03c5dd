// SPDX-License-Identifier: GPL-3.0-or-later
// The hot paths on the program's window: one tick of a run, the redraw of the stroboscope
// picture, the scene frame with its grid, a full repaint of the picture and one drag step;
// and saving a run as an animation.
#include "Hauptprogramm/anschluss.h"
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "ausgabe/animation.h"
#include "diagramme/diagrammfenster.h"
#include "fensterbench.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/dateiausgabe.h"
#include "hilfsmittel/stoppuhr.h"
#include "hilfsmittel/weltfenster.h"
#include "hilfsmittel/zeitgeber.h"
#include "modell/bewegung.h"
#include "modell/laufplan.h"
#include "modell/messwerte.h"
#include "programm/ausstattung.h"
#include "unterricht/diagramme.h"
#include "unterricht/kennwertfenster.h"

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>
#include <QWindow>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstdlib>
#include <valgrind/callgrind.h>
#include <vector>

namespace {

std::int64_t uhrzeit = 0; // nanoseconds

// The throw, the fall and the uniform motion: every chart has all three.
constexpr Zeichenauswahl alleDrei{.gleichf = true, .fall = true, .ueberl = true};

void AlleZeichnen(TForm1& f)
{
    for (QCheckBox* k : {f.CB_Ueberl, f.CB_Fall, f.CB_gleichf, f.CB_VerbFall, f.CB_VerbGleich})
        k->setChecked(true);
}

// Every motion, both connecting lines and the grid, adapting on and a throw shown: the
// heaviest redraw the program knows.
void AllesAn(TForm1& f)
{
    AlleZeichnen(f);
    f.CB_Raster->setChecked(true);
    f.SB_Anpassen->setChecked(true);
    Szene.BahnGezeigt = true;
}

// The heaviest picture drawn and painted; false when the window is not on screen, where a
// repaint would paint nothing.
bool AllesGezeichnet(TForm1& f)
{
    AllesAn(f);
    Nachzeichnen();
    QCoreApplication::processEvents();
    return f.windowHandle()->isExposed();
}

// The default throw at slow motion 10, 7.4 s on the screen, saved as an animated GIF the way
// the menu saves it: 187 frames made and encoded one per turn of the event loop under the
// progress dialog, then the file written. First, while the window is as it starts.
void BM_Animation(benchmark::State& zustand)
{
    TForm1& f = *Form1;
    f.SB_FaktZeit->setValue(10);
    f.T_Uhr->starten = [](QTimer&, int) { return true; };
    uhrzeit = 0;
    f.BB_losClick();
    f.BB_StopClick();
    QTemporaryDir ordner;
    const QString datei = ordner.filePath(QStringLiteral("wurf.gif"));
    const Speicherwahl vorher = Dateiauswahl();
    Dateiauswahl() = [&datei](QWidget*, const QString&, const QString&, const QString&,
                              const QString&) { return datei; };
    for (auto _ : zustand)
        AnimationSpeichern(*f.anschluss);
    Dateiauswahl() = vorher;
    f.SB_FaktZeit->setValue(1);
    const qint64 groesse = QFileInfo(datei).size();
    zustand.counters["MB"] = double(groesse) / (1024 * 1024);
    if (groesse == 0)
        zustand.SkipWithError("no file written");
}
BENCHMARK(BM_Animation)->Unit(benchmark::kMillisecond)->Iterations(3);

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
    AllesAn(f);
    f.SB_Winkel->setValue(45);
    for (auto _ : zustand)
        Nachzeichnen();
}
BENCHMARK(BM_Nachzeichnen)->Unit(benchmark::kMicrosecond);

// The frame with the grid, as every origin move redraws it when adapting is off.
void BM_Rahmen(benchmark::State& zustand)
{
    TForm1& f = *Form1;
    f.CB_Raster->setChecked(true);
    f.SB_Winkel->setValue(45);
    for (auto _ : zustand)
        Rahmen();
}
BENCHMARK(BM_Rahmen)->Unit(benchmark::kMicrosecond);

// The whole picture painted and flushed to the window, with the labels standing on it, over
// a picture that holds the grid and every motion's marks.
void BM_BildNeuMalen(benchmark::State& zustand)
{
    TForm1& f = *Form1;
    if (!AllesGezeichnet(f))
        zustand.SkipWithError("the window is not on screen, so nothing would be painted");
    for (auto _ : zustand)
        f.Image1->repaint();
}
BENCHMARK(BM_BildNeuMalen)->Unit(benchmark::kMicrosecond);

// One mouse move that drags the origin with adapting on, as the user meets it: the handler
// redraws the stroboscope picture and the read-out, then the event loop paints the result.
// The drag steps of one benchmark; false when the origin did not follow the mouse.
bool Ziehen(benchmark::State& zustand)
{
    TForm1& f = *Form1;
    const int x = xBild(0);
    const int y = yBild(0);
    int schritt = 0;
    for (auto _ : zustand) {
        // To and fro by one pixel, so the origin stays within reach of the mouse.
        const int d = ++schritt % 2;
        f.Image1MouseMove(Qt::LeftButton, Qt::NoModifier, x + d, y + d);
        QCoreApplication::processEvents();
    }
    return std::abs(xBild(0) - x) <= 1;
}

void BM_UrsprungZiehen(benchmark::State& zustand)
{
    AllesGezeichnet(*Form1);
    if (!Ziehen(zustand))
        zustand.SkipWithError("the origin did not follow the mouse");
}
BENCHMARK(BM_UrsprungZiehen)->Unit(benchmark::kMicrosecond);

// The shown window of that title once it is on screen, where a repaint paints; null when there
// is none.
QWidget* AufDemSchirm(const QString& titel)
{
    QWidget* fenster = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() && w->windowTitle() == titel)
            fenster = w;
    }
    QElapsedTimer warten;
    warten.start();
    while (fenster && !fenster->windowHandle()->isExposed() && warten.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return fenster && fenster->windowHandle()->isExposed() ? fenster : nullptr;
}

// The diagram window open beside the main window and on screen.
QWidget* DiagrammeOffen()
{
    SetzeModulverzeichnis(QStringLiteral(PARABOLIX_MODULVERZEICHNIS));
    ZeigeDiagramme(AnschlussVon(*Form1));
    return AufDemSchirm(QStringLiteral("Diagramme"));
}

// One flash's row reaching the open diagram window, as during a run: the table grows by a
// row and the charts follow it (marks, curves, axes); with the argument 1 both charts are also
// painted. Runs of 21 rows, as a redraw has, so the charts stay the size a user sees.
void BM_DiagrammPunkt(benchmark::State& zustand)
{
    auto* fenster = qobject_cast<Diagrammfenster*>(DiagrammeOffen());
    if (!fenster) {
        zustand.SkipWithError("no diagram window");
        return;
    }
    const bool malen = zustand.range(0) != 0;
    const float vx = 173.2f, vy = 100;
    int k = 0;
    for (auto _ : zustand) {
        if (k == 21) {
            zustand.PauseTiming();
            Messwerte().Neu(vx, vy, alleDrei, {});
            fenster->Nachfuehren();
            QCoreApplication::processEvents();
            k = 0;
            zustand.ResumeTiming();
        }
        const auto t = static_cast<float>(k++ * 0.05);
        Messwerte().Anfuegen(Augenblick(vx, vy, t));
        fenster->Nachfuehren();
        if (malen)
            QCoreApplication::processEvents();
    }
    fenster->close();
}
BENCHMARK(BM_DiagrammPunkt)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The long throw's start velocity (300 cm/s at 60°) and its flash every 1/20 s.
constexpr float langVx = 150, langVy = 259.8076f;

Messzeile LangerWurf(int blitz)
{
    return Augenblick(langVx, langVy, float(blitz) * 0.05f);
}

// One flash's row reaching the open window and the window painted, as at each update of a
// run. Under callgrind with --collect-atstart=no only this is counted.
void NeuerPunkt(Diagrammfenster& fenster, int blitz)
{
    CALLGRIND_TOGGLE_COLLECT;
    Messwerte().Anfuegen(LangerWurf(blitz));
    fenster.Nachfuehren();
    QCoreApplication::processEvents();
    CALLGRIND_TOGGLE_COLLECT;
}

// The n-th point of a long run: the table holds n - 1 rows, shown and painted, then the n-th
// comes; with the second argument 1 on the tab "Messwerte" instead of the charts. The cost
// should not grow with n. The last row before comes as in a run, so the axes have grown in a
// step past the marks, as a run leaves them, rather than fitted to the last mark, which the
// n-th would then pass at every repetition.
void BM_DiagrammPunktBei(benchmark::State& zustand)
{
    auto* fenster = qobject_cast<Diagrammfenster*>(DiagrammeOffen());
    if (!fenster) {
        zustand.SkipWithError("no diagram window");
        return;
    }
    const int n = int(zustand.range(0));
    fenster->reiter()->setCurrentIndex(int(zustand.range(1)));
    fenster->SetzeMindestabstand(0);
    std::vector<Messzeile> vorher;
    for (int blitz = 0; blitz < n - 2; ++blitz)
        vorher.push_back(LangerWurf(blitz));
    for (auto _ : zustand) {
        zustand.PauseTiming();
        Messwerte().Zurueck(vorher, langVx, langVy, alleDrei);
        fenster->Nachfuehren();
        QCoreApplication::processEvents();
        Messwerte().Anfuegen(LangerWurf(n - 2));
        fenster->Nachfuehren();
        QCoreApplication::processEvents();
        zustand.ResumeTiming();
        NeuerPunkt(*fenster, n - 1);
    }
    if (Messwerte().zeilen().size() != std::size_t(n))
        zustand.SkipWithError("the table does not hold n rows");
    fenster->SetzeMindestabstand(200);
    fenster->reiter()->setCurrentIndex(0);
    fenster->close();
}
BENCHMARK(BM_DiagrammPunktBei)
    ->ArgsProduct({{10, 100, 1000, 10000}, {0, 1}})
    ->Iterations(10)
    ->Unit(benchmark::kMicrosecond);

// The window "Kennwerte" following a new run or redraw with another speed: the seven values
// computed and put into its table; with argument 1 also painted.
void BM_Kennwerte(benchmark::State& zustand)
{
    ZeigeKennwerte(*Form1->anschluss);
    QWidget* fenster = AufDemSchirm(QStringLiteral("Kennwerte"));
    if (!fenster) {
        zustand.SkipWithError("no window Kennwerte on screen");
        return;
    }
    const bool malen = zustand.range(0) != 0;
    const int vorher = Szene.vgleichf;
    for (auto _ : zustand) {
        Szene.vgleichf = Szene.vgleichf == 200 ? 250 : 200;
        Q_EMIT Messwerte().begonnen();
        if (malen)
            fenster->repaint();
    }
    Szene.vgleichf = vorher;
    fenster->close(); // deleted on closing, before the next benchmark opens it anew
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}
BENCHMARK(BM_Kennwerte)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One drag step as above with the diagram window open: the redraw's 21 rows replace the
// charts' marks and curves in one go.
void BM_UrsprungZiehenMitDiagrammen(benchmark::State& zustand)
{
    AllesGezeichnet(*Form1);
    QWidget* fenster = DiagrammeOffen();
    if (!Ziehen(zustand) || !fenster || Messwerte().zeilen().size() != 21)
        zustand.SkipWithError("the diagrams did not follow the redraw");
    if (fenster)
        fenster->close();
}
BENCHMARK(BM_UrsprungZiehenMitDiagrammen)->Unit(benchmark::kMicrosecond);

// A change while a long flight is shown: thrown up at 100000 cm/s under 1 cm/s², stopping at
// the ground, it flies 200000 s, 4 million flashes every 1/20 s. The redraw keeps 1000 and the
// landing. With the argument 1 the diagram window follows on its charts and is painted, with 2
// on its tab "Messwerte".
void BM_NachzeichnenLangerFlug(benchmark::State& zustand)
{
    TForm1& f = *Form1;
    f.anschluss->SetzeUmgebung({1});
    std::array<std::optional<std::int32_t>, einstellungen> werte{100000, 90, 0, 150, 5, 1};
    Zeichenwahl wahl;
    wahl.amBoden = true;
    f.Startwerte(werte, wahl);
    AllesAn(f);
    Diagrammfenster* fenster = nullptr;
    if (zustand.range(0) != 0) {
        fenster = qobject_cast<Diagrammfenster*>(DiagrammeOffen());
        if (!fenster) {
            zustand.SkipWithError("no diagram window");
            return;
        }
        fenster->reiter()->setCurrentIndex(int(zustand.range(0)) - 1);
    }
    for (auto _ : zustand) {
        Nachzeichnen();
        if (fenster)
            fenster->Nachfuehren();
        QCoreApplication::processEvents();
    }
    if (Messwerte().zeilen().size() != std::size_t(hoechstblitze + 1))
        zustand.SkipWithError("the redraw does not hold its bound of rows");
    if (fenster) {
        fenster->reiter()->setCurrentIndex(0);
        fenster->close();
    }
    f.anschluss->SetzeUmgebung({});
    f.anschluss->SetzeAmBoden(false);
    werte = {200, 0, 0, 150, 10, 1};
    f.Startwerte(werte, std::nullopt);
}
BENCHMARK(BM_NachzeichnenLangerFlug)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return FensterBenchmarks(
        argc, argv,
        {.vorDemFenster = [] { SetzeUhrZaehler([] { return uhrzeit; }, 1000000000); },
         .sichtbarAbwarten = true});
}
