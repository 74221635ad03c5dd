// SPDX-License-Identifier: GPL-3.0-or-later
// The throw with air resistance: integrating a 10 s throw, reading it at one tick, its values,
// and fitting its drag to a measured series of 1,000 points.
#include "modell/kennwerte.h"
#include "modell/luftanpassung.h"
#include "modell/luftwiderstand.h"
#include "modell/luftwurf.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

// /0 the table tennis ball, /1 the strongest drag the dialog allows.
double K(const benchmark::State& zustand)
{
    return zustand.range(0) == 0 ? WiderstandK(Luft::tischtennis) : 10.0;
}

void BM_LoeseZehnSekunden(benchmark::State& zustand)
{
    const double k = K(zustand);
    for (auto _ : zustand)
        benchmark::DoNotOptimize(Luftbahn::Loese(707, 707, 981, k, 10));
}
BENCHMARK(BM_LoeseZehnSekunden)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A tick reads the solved path at the run's time.
void BM_Takt(benchmark::State& zustand)
{
    const Luftbahn bahn = Luftbahn::Loese(707, 707, 981, K(zustand), 10);
    double t = 0;
    for (auto _ : zustand) {
        benchmark::DoNotOptimize(bahn.bei(t));
        t += 0.003;
        if (t > 10)
            t = 0;
    }
}
BENCHMARK(BM_Takt)->Arg(0)->Arg(1);

void BM_Kennwerte(benchmark::State& zustand)
{
    const double k = K(zustand);
    for (auto _ : zustand)
        benchmark::DoNotOptimize(LuftKennwerte(707, 707, 100, 981, k));
}
BENCHMARK(BM_Kennwerte)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A table tennis ball filmed at 1,000 frames a second for one second, off by 0.3 cm.
void BM_Anpassung(benchmark::State& zustand)
{
    const double k = WiderstandK(Luft::tischtennis);
    const Luftbahn bahn = Luftbahn::Loese(400, 500, 981, k, 1);
    std::mt19937 zufall(1);
    std::normal_distribution<double> fehler(0, 0.3);
    Messreihe reihe;
    for (int i = 0; i < 1000; ++i) {
        const double t = i / 1000.0;
        const Luftzustand z = bahn.bei(t);
        const double x = z.x + fehler(zufall);
        reihe.append({t, x, z.y + fehler(zufall)});
    }
    for (auto _ : zustand)
        benchmark::DoNotOptimize(PasseLuftwiderstandAn(reihe, 981));
}
BENCHMARK(BM_Anpassung)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
