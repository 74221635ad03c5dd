// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/wurfschar.h"

#include "modell/bewegung.h"
#include "modell/luftwurf.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

// Computes the paths of several throws at one speed and the curve that bounds them. Wurfschar
// takes each path from Wurfbahn and adds the point for its label. Einhuellende turns away unusable
// speeds and gravities, then either evaluates Huellhoehe column by column or, with air, integrates
// a path per angle and keeps the greatest height in each column. Huellhoehe divides by g and by v
// squared, so neither may be 0.
double Huellhoehe(double v, double g, double x)
{
    return v * v / (2 * g) - g * x * x / (2 * v * v);
}

QList<Scharbahn> Wurfschar(double v, double g, double k, double hoehe, const Bildgrenzen& grenzen)
{
    QList<Scharbahn> schar;
    for (const int winkel : scharwinkel) {
        // The paths start with the speed rounded to whole cm/s, while the envelope uses v as
        // given.
        const Geschwindigkeit s = GenaueStartgeschwindigkeit(int(std::lround(v)), winkel);
        Scharbahn bahn{winkel, Wurfbahn(s.vx, s.vy, g, k, hoehe, grenzen), {}};
        if (k == 0) {
            // Position at the time vy / g, taken from the formula and so independent of where the
            // points were cut off.
            bahn.scheitel = QPointF(s.vx * s.vy / g, s.vy * s.vy / (2 * g));
        } else {
            // With air the highest sample serves as apex; on a path cut off while still rising,
            // that is its last point.
            const auto oben =
                std::max_element(bahn.punkte.begin(), bahn.punkte.end(),
                                 [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
            if (oben != bahn.punkte.end())
                bahn.scheitel = *oben;
        }
        schar.append(bahn);
    }
    return schar;
}

namespace {

// Columns of the envelope across its width.
constexpr int huellspalten = 400;

// How far right the envelope is drawn: to the ground line, and no further than the picture.
double Rechtsende(double landung, const Bildgrenzen& grenzen)
{
    const double rechts = std::max(grenzen.links, grenzen.rechts);
    // With no part of the picture right of the start there is no edge to stop at, and the full
    // width is kept.
    return rechts > 0 ? std::min(landung, rechts) : landung;
}

QList<QPointF> OhneLuft(double v, double g, double hoehe, const Bildgrenzen& grenzen)
{
    // Where v^2/(2g) - g x^2/(2v^2) = -hoehe.
    const double landung = v / g * std::sqrt(v * v + 2 * g * std::max(hoehe, 0.0));
    const double ende = Rechtsende(landung, grenzen);
    QList<QPointF> punkte;
    punkte.reserve(huellspalten + 1);
    for (int i = 0; i <= huellspalten; ++i) {
        const double x = ende * i / huellspalten;
        // The last column is set on the ground line exactly, but only if the curve ends there and
        // not at the picture's edge.
        punkte.append({x, i == huellspalten && ende == landung ? -hoehe : Huellhoehe(v, g, x)});
    }
    return punkte;
}

// y of a path at x, between its samples; none outside its span. The paths run rightwards.
double HoeheBei(const std::vector<QPointF>& bahn, double x)
{
    // The binary search needs x ascending; it finds the first sample not left of x.
    const auto stelle = std::lower_bound(bahn.begin(), bahn.end(), x,
                                         [](const QPointF& p, double x) { return p.x() < x; });
    // Minus infinity never wins the maximum in MitLuft, so a path that landed before x drops out
    // there.
    if (stelle == bahn.end())
        return -std::numeric_limits<double>::infinity();
    if (stelle == bahn.begin())
        return stelle->x() == x ? stelle->y() : -std::numeric_limits<double>::infinity();
    const QPointF& b = *stelle;
    const QPointF& a = *(stelle - 1);
    const double anteil = b.x() == a.x() ? 1 : (x - a.x()) / (b.x() - a.x());
    // Between (10, 4) and (20, 8), x = 15 gives a share of 0.5 and a height of 6.
    return a.y() + anteil * (b.y() - a.y());
}

QList<QPointF> MitLuft(double v, double g, double k, double hoehe, const Bildgrenzen& grenzen)
{
    // Each angle's path to its landing, densely enough that a straight line between samples
    // lies close to it; the vertical throw adds nothing right of x = 0.
    constexpr int proBahn = 200;
    std::vector<std::vector<QPointF>> bahnen;
    double landung = 0;
    double gipfel = -std::numeric_limits<double>::infinity();
    // 90 / 0.5 = 180, so the loop runs over 181 angles and its last index is the vertical throw.
    const int winkel = int(std::lround(90 / huellwinkelschritt));
    for (int i = 0; i <= winkel; ++i) {
        const long double a = Bogenmass(i * huellwinkelschritt);
        const double vx = double(v * std::cos(a));
        const double vy = double(v * std::sin(a));
        const Luftbahn bahn = Luftbahn::BisZurLandung(vx, vy, g, k, hoehe);
        const std::optional<double> ende = bahn.landezeit(hoehe);
        // Without a landing time there is no span to sample, so this angle adds nothing.
        if (!ende)
            continue;
        // The vertical path has no width to interpolate over; only its apex is kept, for the
        // column at x = 0.
        if (i == winkel) {
            gipfel = bahn.bei(bahn.scheitelzeit().value_or(0)).y;
            continue;
        }
        std::vector<QPointF> punkte;
        punkte.reserve(proBahn + 1);
        for (int j = 0; j <= proBahn; ++j) {
            const Luftzustand z = bahn.bei(*ende * j / proBahn);
            punkte.emplace_back(z.x, j == proBahn ? -hoehe : z.y);
        }
        // The farthest landing of all angles sets the envelope's width; back() is the sample
        // placed on the ground line.
        landung = std::max(landung, punkte.back().x());
        bahnen.push_back(std::move(punkte));
    }
    const double ende = Rechtsende(landung, grenzen);
    QList<QPointF> punkte;
    punkte.reserve(huellspalten + 1);
    for (int i = 0; i <= huellspalten; ++i) {
        const double x = ende * i / huellspalten;
        // The other paths only start at x = 0, so the vertical throw's apex has to supply the
        // height of this column.
        double y = i == 0 ? gipfel : -std::numeric_limits<double>::infinity();
        for (const auto& bahn : bahnen)
            y = std::max(y, HoeheBei(bahn, x));
        // A column that no path covers is skipped, so the line may have fewer than huellspalten +
        // 1 points.
        if (std::isfinite(y))
            punkte.append({x, i == huellspalten && ende == landung ? -hoehe : y});
    }
    return punkte;
}

} // namespace

QList<QPointF> Einhuellende(double v, double g, double k, double hoehe, const Bildgrenzen& grenzen)
{
    // Written as negations so that NaN is turned away too; both values are divisors further on.
    if (!(v > 0) || !(g > 0))
        return {};
    return k == 0 ? OhneLuft(v, g, hoehe, grenzen) : MitLuft(v, g, k, hoehe, grenzen);
}
