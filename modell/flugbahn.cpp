// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/flugbahn.h"

#include "modell/bewegung.h"
#include "modell/bewegungen.h"
#include "modell/luftwurf.h"
#include "modell/parameter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace {

constexpr double unendlich = std::numeric_limits<double>::infinity();
// Far more than a path across any picture needs; a bound for absurd values alone.
constexpr int hoechstensPunkte = 200000;

// Where the motion is at t and how fast it goes.
using Zustand = std::function<Luftzustand(double t)>;

double Abstand(const Bildgrenzen& g, double x, double y)
{
    const double dx = std::max({g.links - x, x - g.rechts, 0.0});
    const double dy = std::max({g.unten - y, y - g.oben, 0.0});
    return std::hypot(dx, dy);
}

bool Verlassen(const Bildgrenzen& g, const Luftzustand& z, bool schwer)
{
    return (z.x > g.rechts && z.vx >= 0) || (z.x < g.links && z.vx <= 0) ||
           (z.y < g.unten && z.vy <= 0) || (!schwer && z.y > g.oben && z.vy >= 0);
}

// Up to tEnde or until it leaves the picture. Each step goes at most half of `schritt`, or of
// the distance to the picture where that is more, as far as the acceleration `a` (its bound at
// the speed v) lets the motion go: so far outside the picture few points do.
struct Abtastung {
    QList<QPointF> punkte;
    double t = 0; // where it ended
};
Abtastung Taste(const Zustand& zustand, double tEnde, const Bildgrenzen& g, double schritt,
                bool schwer, const std::function<double(double v)>& a)
{
    Abtastung ab;
    double t = 0;
    Luftzustand z = zustand(0);
    ab.punkte.append({z.x, z.y});
    while (t < tEnde && !Verlassen(g, z, schwer) && ab.punkte.size() < hoechstensPunkte) {
        const double s = std::max(schritt, Abstand(g, z.x, z.y)) / 2;
        const double v = std::hypot(z.vx, z.vy);
        const double b = a(v);
        const double dt = b > 0 ? (std::sqrt(v * v + 2 * b * s) - v) / b : s / v;
        if (!(dt > 0) || !std::isfinite(dt))
            break; // at rest for good
        t = std::min(t + dt, tEnde);
        z = zustand(t);
        ab.punkte.append({z.x, z.y});
    }
    ab.t = t;
    return ab;
}

// The ideal motions: a start velocity and a gravity, which the uniform motion lacks.
Flugbahn Ideal(double vx, double vy, double g, double hoehe, bool wurf, const Bildgrenzen& b,
               double schritt, bool amBoden)
{
    const Zustand zustand = [=](double t) {
        return Luftzustand{vx * t, vy * t - g / 2 * t * t, vx, vy - g * t};
    };
    // The positive root of vy t - g/2 t^2 = -hoehe; the uniform motion never comes down.
    const double landezeit = g > 0    ? (vy + std::sqrt(vy * vy + 2 * g * hoehe)) / g
                             : vy < 0 ? hoehe / -vy
                                      : unendlich;
    const Abtastung ab = Taste(zustand, amBoden ? landezeit : unendlich, b, schritt, g > 0,
                               [g](double) { return g; });
    Flugbahn bahn{ab.punkte, std::nullopt, std::nullopt};
    if (wurf && vy > 0 && vy / g <= ab.t)
        bahn.scheitel = QPointF(vx * vy / g, vy * vy / (2 * g));
    if (wurf && ab.t >= landezeit)
        bahn.landung = QPointF(vx * landezeit, -hoehe);
    return bahn;
}

Flugbahn InLuft(double vx, double vy, const Parameter& p, const Bildgrenzen& b, double schritt,
                bool amBoden)
{
    // Integrated down to the ground line, or on below it to the picture's bottom, past which
    // it has left the picture.
    const double tiefe = amBoden ? p.Hoehe : std::max(double(p.Hoehe), -b.unten);
    const Luftbahn luft = Luftbahn::BisZurLandung(vx, vy, p.g, p.k, tiefe);
    const std::optional<double> landezeit = luft.landezeit(p.Hoehe);
    const double kProCm = p.k / 100;
    const double g = p.g;
    const Abtastung ab = Taste([&luft](double t) { return luft.bei(t); },
                               amBoden ? landezeit.value_or(luft.ende()) : luft.ende(), b, schritt,
                               true, [=](double v) { return g + kProCm * v * v; });
    Flugbahn bahn{ab.punkte, std::nullopt, std::nullopt};
    // On the same integrated path as the characteristic values with air.
    const double steigzeit = luft.scheitelzeit().value_or(0);
    if (steigzeit > 0 && steigzeit <= ab.t) {
        const Luftzustand scheitel = luft.bei(steigzeit);
        bahn.scheitel = QPointF(scheitel.x, scheitel.y);
    }
    if (landezeit && ab.t >= *landezeit)
        bahn.landung = QPointF(luft.bei(*landezeit).x, -double(p.Hoehe));
    return bahn;
}

} // namespace

Flugbahn BahnVon(Bewegung b, const Parameter& p, const Bildgrenzen& grenzen, double schritt,
                 bool amBoden)
{
    const auto [vx, vy] = GenaueStartgeschwindigkeit(p.vgleichf, p.Winkel);
    switch (b) {
    case Bewegung::Wurf:
        return Ideal(vx, vy, p.g, p.Hoehe, true, grenzen, schritt, amBoden);
    case Bewegung::Fall:
        return Ideal(0, 0, p.g, p.Hoehe, false, grenzen, schritt, amBoden);
    case Bewegung::Gleichf:
        return Ideal(vx, vy, 0, p.Hoehe, false, grenzen, schritt, amBoden);
    case Bewegung::Luft:
        break;
    }
    if (!(p.k > 0))
        return {};
    return InLuft(vx, vy, p, grenzen, schritt, amBoden);
}
