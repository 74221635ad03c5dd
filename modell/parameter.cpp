// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/parameter.h"

#include <QtGlobal>

// Lets a caller read or write one of the six settings of a Parameter as a whole number, chosen by
// its enum value; g and k cannot be reached this way. Neither direction checks a range, so a value
// must be tested before it is set.
std::int32_t Feldwert(const Parameter& p, Einstellung e)
{
    switch (e) {
    case Einstellung::vgleichf:
        return p.vgleichf;
    case Einstellung::Winkel:
        return p.Winkel;
    case Einstellung::Hoehe:
        return p.Hoehe;
    case Einstellung::yMax:
        return p.yMax;
    case Einstellung::dt:
        // 0.25 s reads as 25. Rounding keeps a float that lies a hair below its hundredth from
        // losing a unit.
        return static_cast<std::int32_t>(qRound(p.dt * 100));
    case Einstellung::FaktZeit:
        return p.FaktZeit;
    }
    return 0;
}

void SetzeFeldwert(Parameter& p, Einstellung e, std::int32_t wert)
{
    switch (e) {
    case Einstellung::vgleichf:
        p.vgleichf = wert;
        break;
    case Einstellung::Winkel:
        p.Winkel = wert;
        break;
    case Einstellung::Hoehe:
        p.Hoehe = wert;
        break;
    case Einstellung::yMax:
        p.yMax = wert;
        break;
    case Einstellung::dt:
        p.dt = static_cast<float>(wert * 0.01);
        break;
    case Einstellung::FaktZeit:
        p.FaktZeit = wert;
        break;
    }
}
