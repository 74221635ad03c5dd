// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/kurven.h"

#include "modell/bewegung.h"

#include <algorithm>
#include <cmath>

Kurven BerechneKurven(float vx, float vy, float tEnde, int stuecke)
{
    Kurven k;
    if (!(tEnde > 0) || stuecke < 1)
        return k;
    for (QList<QPointF>* liste : {&k.x, &k.yWurf, &k.yFall, &k.yGleichf})
        liste->reserve(stuecke + 1);
    for (int i = 0; i <= stuecke; ++i) {
        // The last point exactly at tEnde, so the curve ends in the last mark.
        const float t = i == stuecke ? tEnde : static_cast<float>(double(tEnde) * i / stuecke);
        const Messzeile m = Augenblick(vx, vy, t);
        k.x.append({t, m.x});
        k.yWurf.append({t, m.yWurf});
        k.yFall.append({t, m.yFall});
        k.yGleichf.append({t, m.yGleichf});
    }
    return k;
}

Achsteilung Teilung(double min, double max, int hoechstens)
{
    if (!std::isfinite(min) || !std::isfinite(max) || min > max)
        return {};
    if (max - min < 1e-9 * std::max(1.0, std::abs(min))) {
        const double rand = min == 0 ? 1 : std::abs(min) * 0.1;
        min -= min >= 0 && min - rand < 0 ? min : rand; // keep 0 as the edge of positives
        max += rand;
    }
    const double roh = (max - min) / std::max(1, hoechstens);
    const double zehnerpotenz = std::pow(10.0, std::floor(std::log10(roh)));
    double schritt = 10 * zehnerpotenz;
    for (const double m : {1.0, 2.0, 5.0}) {
        if (m * zehnerpotenz >= roh * (1 - 1e-9)) {
            schritt = m * zehnerpotenz;
            break;
        }
    }
    // A small allowance, so 0.7 / 0.1 = 6.9999… still ends at 0.7.
    const double unten = std::floor(min / schritt + 1e-9);
    const double oben = std::ceil(max / schritt - 1e-9);
    Achsteilung a;
    a.von = unten * schritt;
    a.bis = oben * schritt;
    a.striche = static_cast<int>(oben - unten) + 1;
    a.stellen = std::max(0, static_cast<int>(-std::floor(std::log10(schritt) + 1e-9)));
    return a;
}

namespace {

void Erweitere(double& min, double& max, const QList<QPointF>& punkte)
{
    for (const QPointF& p : punkte) {
        min = std::min(min, p.y());
        max = std::max(max, p.y());
    }
}

} // namespace

Achsen AchsenFuer(const std::vector<Messzeile>& zeilen, const Kurven& kurven, const Achsen* bisher)
{
    if (zeilen.empty())
        return {Teilung(0, 1), Teilung(0, 100), Teilung(-100, 100)};
    double tMax = 0;
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    for (const Messzeile& z : zeilen) {
        tMax = std::max(tMax, double(z.t));
        xMin = std::min(xMin, double(z.x));
        xMax = std::max(xMax, double(z.x));
        for (const float y : {z.yWurf, z.yFall, z.yGleichf}) {
            yMin = std::min(yMin, double(y));
            yMax = std::max(yMax, double(y));
        }
    }
    Erweitere(xMin, xMax, kurven.x);
    for (const QList<QPointF>* liste : {&kurven.yWurf, &kurven.yFall, &kurven.yGleichf})
        Erweitere(yMin, yMax, *liste);
    // A little room beyond the outermost marks, so none sits half outside on an edge; an edge
    // at 0 stays there.
    static constexpr auto rand = [](double& min, double& max) {
        const double stueck = 0.03 * (max - min);
        min -= min != 0 ? stueck : 0;
        max += max != 0 ? stueck : 0;
    };
    const auto achse = [bisher](double min, double max, const Achsteilung* alt) {
        rand(min, max);
        if (!bisher)
            return Teilung(min, max);
        if (alt->von <= min && max <= alt->bis)
            return *alt;
        const double mehr = 0.5 * (max - min);
        return Teilung(min < alt->von && min != 0 ? min - mehr : std::min(min, alt->von),
                       max > alt->bis && max != 0 ? max + mehr : std::max(max, alt->bis));
    };
    return {achse(0, tMax, bisher ? &bisher->t : nullptr),
            achse(xMin, xMax, bisher ? &bisher->x : nullptr),
            achse(yMin, yMax, bisher ? &bisher->y : nullptr)};
}
