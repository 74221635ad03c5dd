// SPDX-License-Identifier: GPL-3.0-or-later
// The model fit of a measured series: 100 points, as many as a series measured by hand, and
// 100,000, the most a series may hold; with g given (argument 0) and fitted too (1).
#include "modell/anpassung.h"

#include <benchmark/benchmark.h>
#include <random>

namespace {

// A throw of 300 cm/s at 40° over 0.6 s, with a centimetre of noise on every coordinate.
Messreihe Reihe(int n)
{
    std::mt19937 zufall(20261216);
    std::normal_distribution<double> rauschen(0, 1);
    Messreihe reihe;
    reihe.reserve(n);
    for (int i = 0; i < n; ++i) {
        const double t = 0.6 * i / (n - 1);
        reihe.append(
            {t, 229.8 * t + rauschen(zufall), 192.8 * t - 490.5 * t * t + rauschen(zufall)});
    }
    return reihe;
}

void BM_Anpassung(benchmark::State& zustand)
{
    const Messreihe reihe = Reihe(int(zustand.range(0)));
    const Anpassungswahl wahl{.gMitbestimmen = zustand.range(1) != 0};
    for (auto _ : zustand) {
        Anpassung a = PasseModellAn(reihe, wahl);
        benchmark::DoNotOptimize(a);
    }
}
BENCHMARK(BM_Anpassung)->ArgsProduct({{100, 100000}, {0, 1}})->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
