// SPDX-License-Identifier: GPL-3.0-or-later
// A long measured series read from a video analysis's table, and written back as CSV.
#include "modell/messreihenleser.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int zeilen = 100'000;

// As a video analysis exports it: a track's name, a header in metres, decimal commas, tabs,
// more columns than are read.
QString Tabelle()
{
    QLocale deutsch(QLocale::German, QLocale::Germany);
    deutsch.setNumberOptions(QLocale::OmitGroupSeparator);
    QString text = QStringLiteral("Masse A\nt\tx in m\ty in m\tvx\tvy\n");
    for (int i = 0; i < zeilen; ++i) {
        const double t = i / 240.0;
        text += deutsch.toString(t, 'f', 6) + QLatin1Char('\t') +
                deutsch.toString(1.5 * t, 'f', 6) + QLatin1Char('\t') +
                deutsch.toString(2 * t - 4.905 * t * t, 'f', 6) + QStringLiteral("\t1,5\t\n");
    }
    return text;
}

void BM_LiesMessreihe(benchmark::State& state)
{
    const QString text = Tabelle();
    for (auto _ : state) {
        const Messreihenlesung gelesen = LiesMessreihe(text);
        if (gelesen.punkte.size() != zeilen)
            state.SkipWithError("the table was not read");
        benchmark::DoNotOptimize(gelesen);
    }
}
BENCHMARK(BM_LiesMessreihe)->Unit(benchmark::kMillisecond);

void BM_MessreiheText(benchmark::State& state)
{
    const Messreihe reihe = LiesMessreihe(Tabelle()).punkte;
    for (auto _ : state)
        benchmark::DoNotOptimize(MessreiheText(reihe, QLocale(QLocale::German, QLocale::Germany)));
}
BENCHMARK(BM_MessreiheText)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
