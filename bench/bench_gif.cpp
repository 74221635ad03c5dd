// SPDX-License-Identifier: GPL-3.0-or-later
// The saved animation of the longest case: slow motion 100 on a screen four times as fine, all
// three motions, with and without a photo behind them. The replay's frames are drawn as the
// save draws them and written into the GIF; the file's size is reported beside the time.
#include "Hauptprogramm/anschluss.h"
#include "Hauptprogramm/form1.h"
#include "ausgabe/laufaufnahme.h"
#include "fensterbench.h"
#include "hilfsmittel/gifschreiber.h"
#include "hilfsmittel/stoppuhr.h"
#include "hilfsmittel/zeitgeber.h"
#include "modell/bildfolge.h"
#include "modell/fotomassstab.h"
#include "programm/ausstattung.h"

#include <QApplication>
#include <QCheckBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScrollBar>
#include <benchmark/benchmark.h>
#include <cmath>

namespace {

constexpr int zoom = 4;
std::int64_t uhrzeit = 0;

// A camera's picture with fine detail, 2400 × 2200 as the picture holds at this zoom.
QImage Kamerabild()
{
    QImage bild(2400, 2200, QImage::Format_RGB32);
    QRandomGenerator zufall(12);
    for (int y = 0; y < bild.height(); ++y) {
        auto* zeile = reinterpret_cast<QRgb*>(bild.scanLine(y));
        for (int x = 0; x < bild.width(); ++x)
            zeile[x] = qRgb((x / 7 + y / 5) % 256, (y / 3) % 256, int(zufall.bounded(256)));
    }
    return bild;
}

// One run to its end on a clock the benchmark sets, in steps of half a second.
void Werfen(TForm1& f, bool mitFoto)
{
    f.anschluss->SetzeFoto({}, {});
    if (mitFoto) {
        const QImage foto = Kamerabild();
        const QSize groesse = foto.size();
        f.anschluss->SetzeFoto(foto, [groesse](int hoehe, QSize bild) {
            return Fotofaktor(groesse, bild, std::nullopt, hoehe);
        });
    }
    for (QCheckBox* k : {f.CB_Ueberl, f.CB_Fall, f.CB_gleichf})
        k->setChecked(true);
    f.SB_FaktZeit->setValue(100);
    f.T_Uhr->starten = [](QTimer&, int) { return true; };
    SetzeUhrZaehler([] { return uhrzeit; }, 1000);
    uhrzeit = 0;
    f.BB_los->click();
    while (f.T_Uhr->intervall() == 3) {
        uhrzeit += 500;
        Q_EMIT f.T_Uhr->tick();
    }
    SetzeUhrZaehler({}, 0);
}

// 0 without a photo, 1 with one.
void BM_AnimationSpeichern(benchmark::State& zustand)
{
    TForm1& f = *Form1;
    Werfen(f, zustand.range(0) == 1);
    const Laufaufnahme* lauf = LetzterLauf(*f.anschluss);
    if (!lauf) {
        zustand.SkipWithError("no run");
        return;
    }
    qsizetype bytes = 0, erstesBild = 0;
    int bilder = 0;
    QSize groesse;
    for (auto _ : zustand) {
        Nachspiel nachspiel(*lauf);
        bilder = nachspiel.folge().bilder();
        groesse = lauf->start.bild().size();
        Gifschreiber gif(groesse);
        for (int i = 0; i < bilder; ++i) {
            const int bild = nachspiel.naechstes();
            if (!gif.Anfuegen(nachspiel.NaechstesBild(), Anzeigedauer(bild, bilder)))
                zustand.SkipWithError("not written");
        }
        bytes = gif.Abschliessen().size();
    }
    // What the photo costs at least: the first frame alone.
    Nachspiel nachspiel(*lauf);
    Gifschreiber erstes(groesse);
    erstes.Anfuegen(nachspiel.NaechstesBild(), 4);
    erstesBild = erstes.Abschliessen().size();
    zustand.counters["first MiB"] = double(erstesBild) / (1024.0 * 1024.0);
    zustand.counters["MiB"] = double(bytes) / (1024.0 * 1024.0);
    zustand.counters["frames"] = bilder;
    zustand.counters["width"] = groesse.width();
    zustand.counters["height"] = groesse.height();
}
BENCHMARK(BM_AnimationSpeichern)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime()
    ->Iterations(1);

} // namespace

int main(int argc, char** argv)
{
    return FensterBenchmarks(argc, argv, {.vorDerAnwendung = [] {
                                 qputenv("QT_SCALE_FACTOR", QByteArray::number(zoom));
                                 QCoreApplication::setAttribute(Qt::AA_Use96Dpi, true);
                             }});
}
