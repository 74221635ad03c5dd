// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/kurven.h"

#include "modell/bewegung.h"
#include "modell/bewegungen.h"
#include "modell/zeichenauswahl.h"

#include <algorithm>
#include <cmath>

// Prepares the numbers behind the charts: sampled curves, axes with round steps and a thinned-out
// series. BerechneKurven evaluates the motions at stuecke + 1 times, and Kurve finds the list for
// one motion and quantity. AchsenFuer widens a span per axis by rows, measured points and those
// curves, then has Teilung round it unless the previous axis still holds it. A tEnde that is not
// positive, or less than one piece, leaves the curves empty, and they then widen nothing.
// Ausgeduennt stands apart and needs only the points themselves.
Kurven BerechneKurven(float vx, float vy, float tEnde, int stuecke, int g)
{
    Kurven k;
    if (!(tEnde > 0) || stuecke < 1)
        return k;
    for (QList<QPointF>* liste :
         {&k.x, &k.yWurf, &k.yFall, &k.yGleichf, &k.vyWurf, &k.vyFall, &k.vyGleichf})
        liste->reserve(stuecke + 1);
    // Both ends count, hence one point more than pieces. Each time comes from i rather than from a
    // running sum, so rounding errors do not pile up: tEnde = 2 in 4 pieces gives 0, 0.5, 1, 1.5,
    // 2.
    for (int i = 0; i <= stuecke; ++i) {
        // The last point exactly at tEnde, so the curve ends in the last mark.
        const float t = i == stuecke ? tEnde : static_cast<float>(double(tEnde) * i / stuecke);
        const Messzeile m = Augenblick(vx, vy, t, g);
        k.x.append({t, m.x});
        k.yWurf.append({t, m.yWurf});
        k.yFall.append({t, m.yFall});
        k.yGleichf.append({t, m.yGleichf});
        k.vyWurf.append({t, m.vyWurf});
        k.vyFall.append({t, m.vyFall});
        k.vyGleichf.append({t, m.vyGleichf});
    }
    return k;
}

// The result refers into `k` or to a static empty list, so `k` must outlive it; do not pass a
// temporary.
const QList<QPointF>& Kurve(const Kurven& k, Bewegung b, Groesse groesse)
{
    static const QList<QPointF> keine;
    // Indexed by Nummer(b), so the order in both arrays must follow that numbering.
    static constexpr QList<QPointF> Kurven::*y[] = {&Kurven::yWurf, &Kurven::yFall,
                                                    &Kurven::yGleichf};
    static constexpr QList<QPointF> Kurven::*vy[] = {&Kurven::vyWurf, &Kurven::vyFall,
                                                     &Kurven::vyGleichf};
    // Has to come before the lookups, as the arrays have no entry for this motion.
    if (b == Bewegung::Luft)
        return keine;
    switch (groesse) {
    case Groesse::X:
        return Stil(b).seitwaerts ? k.x : keine;
    case Groesse::Y:
        return k.*y[Nummer(b)];
    case Groesse::Vy:
        return k.*vy[Nummer(b)];
    case Groesse::T:
    case Groesse::Vx:
        break;
    }
    return keine;
}

// Takes the smallest round step not below the span divided by `hoechstens`, then moves both edges
// outward to multiples of it. For 0 to 130 with 6 steps the raw step is 21.7, so 20 is too small
// and 50 is taken: the axis runs from 0 to 150 with 4 tick marks.
Achsteilung Teilung(double min, double max, int hoechstens)
{
    if (!std::isfinite(min) || !std::isfinite(max) || min > max)
        return {};
    // A span of 0 would send log10 below to minus infinity. 5 to 5 becomes 4.5 to 5.5, and 0 to 0
    // becomes 0 to 1.
    if (max - min < 1e-9 * std::max(1.0, std::abs(min))) {
        const double rand = min == 0 ? 1 : std::abs(min) * 0.1;
        min -= min >= 0 && min - rand < 0 ? min : rand; // keep 0 as the edge of positives
        max += rand;
    }
    const double roh = (max - min) / std::max(1, hoechstens);
    const double zehnerpotenz = std::pow(10.0, std::floor(std::log10(roh)));
    // Stays at ten times the power when 1, 2 and 5 are all too small, as for a raw step of 70.
    double schritt = 10 * zehnerpotenz;
    for (const double m : {1.0, 2.0, 5.0}) {
        if (m * zehnerpotenz >= roh * (1 - 1e-9)) {
            schritt = m * zehnerpotenz;
            break;
        }
    }
    // A small allowance, so 0.7 / 0.1 = 6.9999… still ends at 0.7.
    const double unten = std::floor(min / schritt + 1e-9);
    // Both edges are whole numbers of steps here, so their difference plus one counts the tick
    // marks.
    const double oben = std::ceil(max / schritt - 1e-9);
    Achsteilung a;
    a.von = unten * schritt;
    a.bis = oben * schritt;
    a.striche = static_cast<int>(oben - unten) + 1;
    // A step of 0.05 needs 2 decimals; for 50 the exponent turns negative and the max makes it 0.
    a.stellen = std::max(0, static_cast<int>(-std::floor(std::log10(schritt) + 1e-9)));
    return a;
}

Achsen AchsenFuer(const std::vector<Messzeile>& zeilen, const Kurven& kurven,
                  const Zeichenauswahl& auswahl, const Messreihe& reihe, const Achsen* bisher)
{
    if (zeilen.empty() && reihe.isEmpty())
        return {Teilung(0, 1), Teilung(0, 100), Teilung(-100, 100), Teilung(-1000, 1000)};
    // Starting at 0 to 0 keeps 0 inside every span. The operator widens the span to take in a
    // value; it does not sum.
    struct Spanne {
        double min = 0, max = 0;
        void operator+=(double wert)
        {
            min = std::min(min, wert);
            max = std::max(max, wert);
        }
    } t, x, y, vy;
    // The charts' x, y and vy of the motions drawn. A throw that landed has no values in the
    // rows after; the fall's x is 0, which every axis holds.
    const std::pair<Groesse, Spanne*> werte[] = {
        {Groesse::X, &x}, {Groesse::Y, &y}, {Groesse::Vy, &vy}};
    for (const Messzeile& z : zeilen) {
        t += z.t;
        for (const Bewegung b : bewegungen) {
            if (!Gezeichnet(b, auswahl))
                continue;
            for (const auto& [groesse, spanne] : werte)
                if (const std::optional<float> wert = WertIn(b, z, groesse))
                    *spanne += *wert;
        }
    }
    for (const Messpunkt& p : reihe) {
        t += p.t;
        x += p.x;
        y += p.y;
    }
    // A curve can peak between two flashes, beyond all marks, so its points count too. Whatever
    // the quantity, its value is in y(), while x() is the time.
    for (const Bewegung b : bewegungen) {
        if (!Gezeichnet(b, auswahl))
            continue;
        for (const auto& [groesse, spanne] : werte)
            for (const QPointF& p : Kurve(kurven, b, groesse))
                *spanne += p.y();
    }
    // A little room beyond the outermost marks, so none sits half outside on an edge; an edge
    // at 0 stays there.
    const auto achse = [bisher](Spanne s, const Achsteilung Achsen::*welche) {
        const double stueck = 0.03 * (s.max - s.min);
        s.min -= s.min != 0 ? stueck : 0;
        s.max += s.max != 0 ? stueck : 0;
        if (!bisher)
            return Teilung(s.min, s.max);
        const Achsteilung& alt = bisher->*welche;
        // The margin is part of the test, so an axis is replaced before a mark sits on its edge.
        if (alt.von <= s.min && s.max <= alt.bis)
            return alt;
        // Only the side that ran over gets the extra room; the other keeps at least its old edge,
        // so the range does not shrink. If the old axis ends at 120 and the span with margin is 0
        // to 123.6, 61.8 is added and Teilung makes it 0 to 200.
        const double mehr = 0.5 * (s.max - s.min);
        return Teilung(s.min < alt.von && s.min != 0 ? s.min - mehr : std::min(s.min, alt.von),
                       s.max > alt.bis && s.max != 0 ? s.max + mehr : std::max(s.max, alt.bis));
    };
    // The series has no velocities: without rows vy keeps its axis for a throw.
    return {achse(t, &Achsen::t), achse(x, &Achsen::x), achse(y, &Achsen::y),
            zeilen.empty() ? Teilung(-1000, 1000) : achse(vy, &Achsen::vy)};
}

QList<QPointF> Ausgeduennt(const QList<QPointF>& punkte, qsizetype hoechstens, int spalten,
                           int zeilen)
{
    if (punkte.size() <= hoechstens || spalten < 1 || zeilen < 1)
        return punkte;
    double links = punkte[0].x(), rechts = links, unten = punkte[0].y(), oben = unten;
    for (const QPointF& p : punkte) {
        links = std::min(links, p.x());
        rechts = std::max(rechts, p.x());
        unten = std::min(unten, p.y());
        oben = std::max(oben, p.y());
    }
    const auto zelle = [](double wert, double von, double bis, int anzahl) {
        // Points that all share one coordinate fall into cell 0 instead of dividing by 0.
        if (!(bis > von))
            return 0;
        // The largest value would land one past the last cell: on 0 to 10 with 5 cells, 3 goes to
        // cell 1, and 10 gives 5, clamped to 4.
        return std::clamp(static_cast<int>((wert - von) / (bis - von) * anzahl), 0, anzahl - 1);
    };
    // One flag per cell, row by row. The factors are widened first, so the product does not
    // overflow int.
    std::vector<bool> belegt(std::size_t(spalten) * std::size_t(zeilen), false);
    QList<QPointF> bleibend;
    // One pass in the original order keeps the first point of each cell. The number left is
    // bounded by the cells, not by `hoechstens`, which only decides whether to thin out at all.
    for (const QPointF& p : punkte) {
        const std::size_t i =
            std::size_t(zelle(p.y(), unten, oben, zeilen)) * std::size_t(spalten) +
            std::size_t(zelle(p.x(), links, rechts, spalten));
        if (!belegt[i]) {
            belegt[i] = true;
            bleibend.append(p);
        }
    }
    return bleibend;
}
