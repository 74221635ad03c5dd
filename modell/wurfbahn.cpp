// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/wurfbahn.h"

#include "modell/luftwurf.h"

#include <algorithm>
#include <cmath>
#include <functional>

bool Bildgrenzen::Innen(const QPointF& p) const
{
    return p.x() >= std::min(links, rechts) && p.x() <= std::max(links, rechts) &&
           p.y() >= std::min(oben, unten) && p.y() <= std::max(oben, unten);
}

double Flugzeit(double vy, double g, double hoehe)
{
    return (vy + std::sqrt(vy * vy + 2 * g * std::max(hoehe, 0.0))) / g;
}

namespace {

// Steps of at most 1/bahnpunkte of the picture's diagonal, so a flight far larger than the
// picture stays smooth where it is seen; a bounded number all the same.
int Schritte(double ende, double v, const Bildgrenzen& grenzen)
{
    const double diagonale =
        std::hypot(grenzen.rechts - grenzen.links, grenzen.oben - grenzen.unten);
    const double weg = ende * v;
    if (!(diagonale > 0) || !std::isfinite(weg))
        return bahnpunkte;
    return int(std::clamp(std::ceil(weg / diagonale * bahnpunkte), double(bahnpunkte), 20000.0));
}

QList<QPointF> Abgetastet(double ende, int n, const std::function<QPointF(double)>& ort,
                          const QPointF& landung, const Bildgrenzen& grenzen)
{
    QList<QPointF> punkte;
    bool innen = false;
    for (int i = 0; i <= n; ++i) {
        // On the ground line itself at the end, not a rounding above or below it.
        const QPointF p = i == n ? landung : ort(ende * i / n);
        punkte.append(p);
        if (grenzen.Innen(p))
            innen = true;
        else if (innen)
            break;
    }
    return punkte;
}

// The speed at the ground line, the highest of a throw without air.
double Hoechstgeschwindigkeit(double vx, double vy, double g, double hoehe)
{
    return std::sqrt(vx * vx + vy * vy + 2 * g * std::max(hoehe, 0.0));
}

} // namespace

QList<QPointF> Wurfbahn(double vx, double vy, double g, double k, double hoehe,
                        const Bildgrenzen& grenzen)
{
    if (k == 0) {
        const double ende = Flugzeit(vy, g, hoehe);
        const auto ort = [=](double t) { return QPointF(vx * t, vy * t - g * t * t / 2); };
        return Abgetastet(ende, Schritte(ende, Hoechstgeschwindigkeit(vx, vy, g, hoehe), grenzen),
                          ort, QPointF(vx * ende, -hoehe), grenzen);
    }
    const Luftbahn bahn = Luftbahn::BisZurLandung(vx, vy, g, k, hoehe);
    const double ende = bahn.landezeit(hoehe).value_or(bahn.ende());
    const auto ort = [&bahn](double t) {
        const Luftzustand z = bahn.bei(t);
        return QPointF(z.x, z.y);
    };
    const Luftzustand z = bahn.bei(ende);
    // Drag only slows it: no faster than without air.
    return Abgetastet(ende, Schritte(ende, Hoechstgeschwindigkeit(vx, vy, g, hoehe), grenzen), ort,
                      QPointF(z.x, bahn.landezeit(hoehe) ? -hoehe : z.y), grenzen);
}
