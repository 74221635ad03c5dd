// SPDX-License-Identifier: GPL-3.0-or-later
// The throws compared with air: the range over the angle (181 paths and the top), and the
// angles to a target, reached and out of reach (then the least speed is searched too).
#include "modell/luftwiderstand.h"
#include "modell/winkelweite.h"
#include "modell/zielwinkel.h"

#include <benchmark/benchmark.h>

namespace {

// /0 the table tennis ball, /1 the shuttlecock.
double K(const benchmark::State& zustand)
{
    return WiderstandK(zustand.range(0) == 0 ? Luft::tischtennis : Luft::federball);
}

void BM_WeiteUeberWinkel(benchmark::State& zustand)
{
    const double k = K(zustand);
    for (auto _ : zustand) {
        benchmark::DoNotOptimize(Winkeltabelle(600, 80, 981, k));
        benchmark::DoNotOptimize(GroessteWeite(600, 80, 981, k));
    }
}
BENCHMARK(BM_WeiteUeberWinkel)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ZielwinkelMitLuft(benchmark::State& zustand)
{
    const double k = K(zustand);
    for (auto _ : zustand)
        benchmark::DoNotOptimize(Zielwinkel(600, 180, 20, 981, k));
}
BENCHMARK(BM_ZielwinkelMitLuft)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// Out of reach: the least speed that reaches it, searched over many speeds.
void BM_MindestgeschwindigkeitMitLuft(benchmark::State& zustand)
{
    const double k = K(zustand);
    for (auto _ : zustand)
        benchmark::DoNotOptimize(Zielwinkel(300, 400, 50, 981, k));
}
BENCHMARK(BM_MindestgeschwindigkeitMitLuft)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
