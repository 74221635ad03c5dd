// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/zielwinkel.h"

#include "modell/luftwurf.h"

#include <algorithm>
#include <boost/math/tools/minima.hpp>
#include <boost/math/tools/toms748_solve.hpp>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numbers>

namespace {

constexpr double grad = 180 / std::numbers::pi;
constexpr double unendlich = std::numeric_limits<double>::infinity();
// How far below the target a path is followed: a path that never comes over the target's x
// is then measured by how far short of it it falls, which joins the height above it there
// without a jump, as root finders need.
constexpr double unterZiel = 1;
// The fastest throw the window takes.
constexpr double schnellster = 100000;

struct Start {
    double vx;
    double vy;
};

Start StartBei(double v, double winkel)
{
    const double a = winkel / grad;
    return {winkel >= 90 ? 0.0 : v * std::cos(a), v * std::sin(a)};
}

// How far the path at that angle passes above the target, in cm; negative below or short.
double UeberDemZiel(double v, double winkel, double x, double y, double g, double k)
{
    const auto [vx, vy] = StartBei(v, winkel);
    const double tiefe = unterZiel - y;
    const Luftbahn bahn = Luftbahn::BisZurLandung(vx, vy, g, k, tiefe);
    const double ende = bahn.landezeit(tiefe).value_or(bahn.ende());
    const Luftzustand letzter = bahn.bei(ende);
    if (letzter.x < x)
        return letzter.x - x - unterZiel;
    // x only grows along the path.
    const auto abstand = [&](double t) { return bahn.bei(t).x - x; };
    if (abstand(0) >= 0)
        return -y;
    std::uintmax_t iterationen = 60;
    const auto [links, rechts] = boost::math::tools::toms748_solve(
        abstand, 0.0, ende, abstand(0), letzter.x - x,
        boost::math::tools::eps_tolerance<double>(40), iterationen);
    return bahn.bei((links + rechts) / 2).y - y;
}

struct Hoechstes {
    double winkel;
    double ueber;
};

// The angle that passes highest above the target: below it and above it the path comes lower.
template <class F> Hoechstes HoechsterWinkel(F ueber)
{
    std::uintmax_t iterationen = 60;
    const auto [winkel, minus] = boost::math::tools::brent_find_minima(
        [&](double w) { return -ueber(w); }, 0.0, 90.0, 24, iterationen);
    return {winkel, -minus};
}

// The angle between a and b where ueber changes sign.
template <class F> double Nullstelle(F ueber, double a, double b, double fa, double fb)
{
    std::uintmax_t iterationen = 60;
    const auto [links, rechts] = boost::math::tools::toms748_solve(
        ueber, a, b, fa, fb, boost::math::tools::eps_tolerance<double>(30), iterationen);
    return (links + rechts) / 2;
}

Zielloesung Huelle(std::vector<double> winkel, double vMin)
{
    if (winkel.size() == 2 && winkel[1] - winkel[0] < zielHuelle)
        winkel = {(winkel[0] + winkel[1]) / 2};
    return {std::move(winkel), vMin};
}

// Straight above or below the start: only 90° reaches it, as high as the apex in air.
Zielloesung SenkrechtMitLuft(double v, double y, double g, double k)
{
    const auto ueber = [&](double speed) {
        return LuftKennwerte(0, speed, 0, g, k).scheitelhoehe - y;
    };
    if (ueber(v) >= 0)
        return {{90.0}, 0};
    double oben = std::max(2 * v, 1.0);
    while (ueber(oben) < 0 && oben < schnellster)
        oben = std::min(2 * oben, schnellster);
    if (ueber(oben) < 0)
        return {{}, unendlich};
    std::uintmax_t iterationen = 60;
    const auto [links, rechts] = boost::math::tools::toms748_solve(
        ueber, v, oben, ueber(v), ueber(oben), [](double a, double b) { return b - a < 0.01; },
        iterationen);
    return {{}, rechts};
}

} // namespace

double MindestgeschwindigkeitOhneLuft(double x, double y, double g)
{
    if (x < 0)
        return unendlich;
    return std::sqrt(std::max(0.0, g * (y + std::hypot(x, y))));
}

Zielloesung ZielwinkelOhneLuft(double v, double x, double y, double g)
{
    const double vMin = MindestgeschwindigkeitOhneLuft(x, y, g);
    if (x < 0)
        return {{}, vMin};
    if (x == 0)
        return {v * v >= 2 * g * y ? std::vector<double>{90.0} : std::vector<double>{}, vMin};
    const double v2 = v * v;
    const double d = v2 * v2 - g * (g * x * x + 2 * y * v2);
    if (d < 0)
        return {{}, vMin};
    std::vector<double> winkel;
    for (const double w : {(v2 - std::sqrt(d)) / (g * x), (v2 + std::sqrt(d)) / (g * x)})
        if (w >= 0) // below the horizontal lies outside the window's angles
            winkel.push_back(std::atan(w) * grad);
    return Huelle(std::move(winkel), vMin);
}

Zielloesung Zielwinkel(double v, double x, double y, double g, double k)
{
    if (!(k > 0) || x < 0)
        return ZielwinkelOhneLuft(v, x, y, g);
    if (x == 0)
        return SenkrechtMitLuft(v, y, g, k);
    const auto ueberBei = [&](double speed) {
        return [=](double w) { return UeberDemZiel(speed, w, x, y, g, k); };
    };
    const auto ueber = ueberBei(v);
    const Hoechstes top = HoechsterWinkel(ueber);
    if (top.ueber < 0) {
        // The least speed: the one whose highest path just touches the target.
        const auto reicht = [&](double speed) { return HoechsterWinkel(ueberBei(speed)).ueber; };
        double unten = v;
        double oben = std::max(2 * v, MindestgeschwindigkeitOhneLuft(x, y, g));
        double fOben = reicht(oben);
        while (fOben < 0 && oben < schnellster) {
            unten = oben;
            oben = std::min(2 * oben, schnellster);
            fOben = reicht(oben);
        }
        if (fOben < 0)
            return {{}, unendlich};
        std::uintmax_t iterationen = 40;
        const auto [links, rechts] = boost::math::tools::toms748_solve(
            reicht, unten, oben, top.ueber, fOben, [](double a, double b) { return b - a < 0.01; },
            iterationen);
        return {{}, rechts};
    }
    std::vector<double> winkel;
    if (const double flach = ueber(0); flach < 0)
        winkel.push_back(Nullstelle(ueber, 0, top.winkel, flach, top.ueber));
    if (const double steil = ueber(90); steil < 0)
        winkel.push_back(Nullstelle(ueber, top.winkel, 90, top.ueber, steil));
    return Huelle(std::move(winkel), 0);
}

double Zielabstand(double v, double winkel, double x, double y, double g, double k, double boden)
{
    // Named, not bound, so the closed form's lambda may take them.
    const Start start = StartBei(v, winkel);
    const double vx = start.vx, vy = start.vy;
    const double tiefe = std::max(boden, -y) + unterZiel;
    std::function<Luftzustand(double)> bei;
    double ende = 0;
    if (k > 0) {
        const Luftbahn bahn = Luftbahn::BisZurLandung(vx, vy, g, k, tiefe);
        ende = bahn.landezeit(tiefe).value_or(bahn.ende());
        bei = [bahn](double t) { return bahn.bei(t); };
    } else {
        ende = (vy + std::sqrt(vy * vy + 2 * g * tiefe)) / g;
        bei = [=](double t) { return Luftzustand{vx * t, vy * t - g / 2 * t * t, vx, vy - g * t}; };
    }
    const auto quadrat = [&](double t) {
        const Luftzustand z = bei(t);
        return (z.x - x) * (z.x - x) + (z.y - y) * (z.y - y);
    };
    // The nearest of many points, then the exact nearest around it.
    constexpr int stuecke = 200;
    int bester = 0;
    for (int i = 1; i <= stuecke; ++i)
        if (quadrat(ende * i / stuecke) < quadrat(ende * bester / stuecke))
            bester = i;
    std::uintmax_t iterationen = 60;
    const auto [t, q] = boost::math::tools::brent_find_minima(
        quadrat, ende * std::max(0, bester - 1) / stuecke,
        ende * std::min(stuecke, bester + 1) / stuecke, 40, iterationen);
    return std::sqrt(q);
}
