// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/stoppuhr.h"

#include <chrono>
#include <ratio>

// Measures a run as the difference of two counter readings divided by the frequency. StarteUhr
// stores frequency and start count, and Laufzeit reads the same counter again, so a counter
// exchanged by SetzeUhrZaehler needs a new StarteUhr before the next reading.
std::int64_t UhrFrequenz = 0;
std::int64_t UhrStart = 0;
std::int64_t UhrJetzt = 0;

namespace {

using Uhr = std::chrono::steady_clock;

std::int64_t StetigerZaehler()
{
    return Uhr::now().time_since_epoch().count();
}
constexpr std::int64_t stetigeFrequenz = Uhr::period::den / Uhr::period::num;

std::function<std::int64_t()> zaehler = StetigerZaehler;
std::int64_t frequenz = stetigeFrequenz;

} // namespace

void SetzeUhrZaehler(std::function<std::int64_t()> neuerZaehler, std::int64_t neueFrequenz)
{
    if (neuerZaehler) {
        zaehler = std::move(neuerZaehler);
        frequenz = neueFrequenz;
    } else {
        zaehler = StetigerZaehler;
        frequenz = stetigeFrequenz;
    }
}

void StarteUhr()
{
    UhrFrequenz = frequenz;
    UhrStart = zaehler();
}

float Laufzeit()
{
    UhrJetzt = zaehler();
    if (UhrFrequenz <= 0)
        return 0;
    // Subtracting before narrowing to float keeps small differences between large counts.
    return static_cast<float>(
        (static_cast<long double>(UhrJetzt) - static_cast<long double>(UhrStart)) / UhrFrequenz);
}
