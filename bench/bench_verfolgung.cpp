// SPDX-License-Identifier: GPL-3.0-or-later
// Following the ball against only decoding: a 10 s H.264 film at 1920 × 1080 and 30 frames/s,
// made by the bench, decoded frame by frame through the film's code, then followed from its
// first frame to its last. Prints both times and their ratio, which should be at most 1.3.
#include "../tests/filmbauer.h"
#include "experiment/videoeintrag.h"
#include "hilfsmittel/dateieingabe.h"
#include "video/film.h"
#include "video/verfolger.h"

#include <QGuiApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cmath>
#include <cstdio>
#include <random>

namespace {

// 301 frames, not 300: frame i is shown at i / fps, so the last one, i = 300, falls on exactly 10
// s.
constexpr int breite = 1920, hoehe = 1080, bilder = 301;
constexpr double fps = 30, radius = 14;

// The ball across the whole film, on a slow parabola.
QPointF Ball(double t)
{
    // s runs from 0 at the first frame to 1 at the last. The ball's centre goes from (96, 864)
    // through its highest point (960, 216) at s = 0.5 to (1824, 864), so its whole disc stays
    // inside the frame.
    const double s = t / ((bilder - 1) / fps);
    return {breite * (0.05 + 0.9 * s), hoehe * (0.8 - 2.4 * s * (1 - s))};
}

// The still background, strewn with 1500 ellipses. The fixed seed repeats the same random sequence
// in every run, so timings stay comparable.
QImage Grund()
{
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(0xff5a6e64);
    std::mt19937 zufall(3);
    std::uniform_int_distribution<int> x(0, breite), y(0, hoehe), r(6, 60), f(50, 160);
    QPainter maler(&bild);
    maler.setPen(Qt::NoPen);
    for (int i = 0; i < 1500; ++i) {
        // Red stays within 30 to 140, well below the ball's 240, so no ellipse has the ball's
        // colour.
        maler.setBrush(QColor(f(zufall) - 20, f(zufall), f(zufall)));
        maler.drawEllipse(QPoint(x(zufall), y(zufall)), r(zufall), r(zufall));
    }
    return bild;
}

QString Filmdatei(const QTemporaryDir& ordner)
{
    const QImage grund = Grund();
    Filmauftrag a;
    a.breite = breite;
    a.hoehe = hoehe;
    for (int i = 0; i < bilder; ++i)
        a.zeiten.append(i / fps);
    a.qp = 20;
    // `grund` is captured by reference, which holds because BaueFilm is called before this
    // function returns. Each frame paints on its own copy; otherwise the ball would leave a trail.
    a.bild = [&grund](int i) {
        QImage bild = grund.copy();
        QPainter maler(&bild);
        maler.setRenderHint(QPainter::Antialiasing);
        maler.setPen(Qt::NoPen);
        maler.setBrush(QColor(240, 120, 32));
        maler.drawEllipse(Ball(i / fps), radius, radius);
        return bild;
    };
    const QString datei = ordner.filePath(QStringLiteral("wurf.mp4"));
    if (const QString fehler = BaueFilm(datei, a); !fehler.isEmpty())
        qFatal("film not made: %s", qPrintable(fehler));
    return datei;
}

// Set by main before the benchmarks run, as Oeffne reads it.
QString datei;
double dekodiert = 0, verfolgt = 0; // s per run

// Gives each run a newly opened film, so that none builds on the state an earlier run left.
std::unique_ptr<Film> Oeffne()
{
    Geoeffnet g = OeffneDatei(datei, FilmdateiHoechstens);
    Filmoeffnung o = OeffneFilm(std::move(g.datei));
    if (!o.film)
        qFatal("film not opened: %s", qPrintable(o.grund));
    return std::move(o.film);
}

// The baseline: every frame is fetched once, in order. Opening the film is kept out of the time.
void Dekodieren(benchmark::State& zustand)
{
    for (auto _ : zustand) {
        zustand.PauseTiming();
        auto film = Oeffne();
        zustand.ResumeTiming();
        for (int i = 0; i < film->Bilder(); ++i)
            benchmark::DoNotOptimize(film->Bild(i));
    }
}

void Verfolgen(benchmark::State& zustand)
{
    int gefunden = 0;
    for (auto _ : zustand) {
        zustand.PauseTiming();
        auto film = Oeffne();
        // Counted afresh per run, so the counter shows the last run's calls, not the sum of all
        // three.
        gefunden = 0;
        zustand.ResumeTiming();
        VerfolgeBall(*film, 0, film->Bilder() - 1, Ball(0), [&](int, QPointF) {
            ++gefunden;
            return true;
        });
    }
    zustand.counters["Bilder"] = gefunden;
}

// Each benchmark's mean time per run, for the ratio.
class Zeiten : public benchmark::ConsoleReporter
{
public:
    void ReportRuns(const std::vector<Run>& laeufe) override
    {
        for (const Run& l : laeufe) {
            // Skips aggregates such as mean and deviation, which appear with repetitions.
            if (l.run_type != Run::RT_Iteration)
                continue;
            // The accumulated time covers all iterations: 6 s over 3 gives 2 s per run.
            const double s = l.real_accumulated_time / double(l.iterations);
            // Searched for, not compared, because the reported name also carries suffixes for the
            // iterations and real time.
            if (l.benchmark_name().find("Dekodieren") != std::string::npos)
                dekodiert = s;
            else if (l.benchmark_name().find("Verfolgen") != std::string::npos)
                verfolgt = s;
        }
        ConsoleReporter::ReportRuns(laeufe);
    }
};

} // namespace

// Wall time also covers work done in other threads, which the main thread's CPU time would miss.
BENCHMARK(Dekodieren)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();
BENCHMARK(Verfolgen)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    QTemporaryDir ordner;
    datei = Filmdatei(ordner);
    benchmark::Initialize(&argc, argv);
    Zeiten zeiten;
    benchmark::RunSpecifiedBenchmarks(&zeiten);
    benchmark::Shutdown();
    // A time stays 0 if a filter leaves its benchmark out; then there is no ratio to print.
    if (dekodiert > 0 && verfolgt > 0)
        std::printf("decoding %.0f ms, following %.0f ms: %.2f times (aim: at most 1.3)\n",
                    1000 * dekodiert, 1000 * verfolgt, verfolgt / dekodiert);
    return 0;
}
