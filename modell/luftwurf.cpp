// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/luftwurf.h"

#include "modell/bewegung.h"
#include "modell/parameter.h"

#include <algorithm>
#include <array>
#include <boost/math/tools/toms748_solve.hpp>
#include <boost/numeric/odeint.hpp>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace odeint = boost::numeric::odeint;

namespace {

using Vektor = std::array<double, 4>; // x, y, vx, vy
using Stepper =
    decltype(odeint::make_dense_output(1e-10, 1e-10, odeint::runge_kutta_dopri5<Vektor>()));

// A runaway motion (a negative k) takes ever smaller steps; the span ends there.
constexpr std::size_t hoechstensSchritte = 20000;

Luftzustand AlsZustand(const Vektor& v)
{
    return {v[0], v[1], v[2], v[3]};
}

bool Endlich(const Vektor& v)
{
    return std::all_of(v.begin(), v.end(), [](double w) { return std::isfinite(w); });
}

} // namespace

// Each step's stepper is kept as it stood after the step: its stages give the interpolant
// there, so any instant of the span is read as exactly as the integration made it.
struct Luftbahn::Schritte {
    Vektor start{};
    std::vector<Stepper> schritte;
    double ende = 0;

    // Steps on while weiter(state, t) holds.
    template <class Weiter>
    Schritte(double vx, double vy, double g, double k, Weiter weiter)
        : start{0, 0, vx, vy}
    {
        const double kProCm = k / 100;
        const auto system = [g, kProCm](const Vektor& s, Vektor& d, double) {
            const double v = std::sqrt(s[2] * s[2] + s[3] * s[3]);
            d = {s[2], s[3], -kProCm * v * s[2], -g - kProCm * v * s[3]};
        };
        Stepper stepper =
            odeint::make_dense_output(1e-10, 1e-10, odeint::runge_kutta_dopri5<Vektor>());
        stepper.initialize(start, 0.0, 1e-3);
        // A throw of some seconds takes a few hundred steps; growing the vector step by step
        // cost ten times the integration itself.
        schritte.reserve(512);
        try {
            while (schritte.size() < hoechstensSchritte &&
                   weiter(stepper.current_state(), stepper.current_time())) {
                stepper.do_step(system);
                if (!Endlich(stepper.current_state()))
                    break;
                schritte.push_back(stepper);
            }
        } catch (const std::exception&) {
            // The step size fell away: the span ends at the last good step.
        }
        ende = schritte.empty() ? 0 : schritte.back().current_time();
    }

    // The first step whose end fulfils bedingung, which holds from some step on.
    template <class Bedingung>
    std::vector<Stepper>::const_iterator Erster(Bedingung bedingung) const
    {
        return std::partition_point(schritte.begin(), schritte.end(), [&](const Stepper& s) {
            return !bedingung(AlsZustand(s.current_state()), s.current_time());
        });
    }

    // Where f, of the state, changes sign within the step, from its start or from ab.
    template <class F> double Nullstelle(const Stepper& schritt, double ab, F f) const
    {
        const auto wert = [&](double t) {
            Vektor v;
            schritt.calc_state(t, v);
            return f(AlsZustand(v));
        };
        const double a = std::max(schritt.previous_time(), ab);
        const double b = schritt.current_time();
        std::uintmax_t iterationen = 100;
        const auto [links, rechts] = boost::math::tools::toms748_solve(
            wert, a, b, wert(a), wert(b),
            boost::math::tools::eps_tolerance<double>(std::numeric_limits<double>::digits - 2),
            iterationen);
        return (links + rechts) / 2;
    }
};

Luftbahn::Luftbahn(std::shared_ptr<const Schritte> s)
    : schritte(std::move(s))
{
}

Luftbahn Luftbahn::Loese(double vx, double vy, double g, double k, double tEnde)
{
    auto s = std::make_shared<Schritte>(vx, vy, g, k,
                                        [tEnde](const Vektor&, double t) { return t < tEnde; });
    s->ende = std::min(s->ende, std::max(tEnde, 0.0));
    return Luftbahn(std::move(s));
}

Luftbahn Luftbahn::BisZurLandung(double vx, double vy, double g, double k, double hoehe)
{
    return BisZurLandung(vx, vy, g, k, hoehe, 0);
}

Luftbahn Luftbahn::BisZurLandung(double vx, double vy, double g, double k, double hoehe,
                                 double tMindestens)
{
    return Luftbahn(
        std::make_shared<Schritte>(vx, vy, g, k, [hoehe, tMindestens](const Vektor& v, double t) {
            return t < tMindestens || v[3] > 0 || v[1] > -hoehe;
        }));
}

Luftbahn Luftbahn::Solange(double vx, double vy, double g, double k,
                           const std::function<bool(const Luftzustand&, double)>& weiter)
{
    return Luftbahn(std::make_shared<Schritte>(
        vx, vy, g, k, [&weiter](const Vektor& v, double t) { return weiter(AlsZustand(v), t); }));
}

Luftzustand Luftbahn::bei(double t) const
{
    const Schritte& s = *schritte;
    if (s.schritte.empty() || !(t > 0))
        return AlsZustand(s.start);
    t = std::min(t, s.ende);
    const auto schritt =
        std::partition_point(s.schritte.begin(), s.schritte.end(),
                             [t](const Stepper& st) { return st.current_time() < t; });
    Vektor v;
    schritt->calc_state(t, v);
    return AlsZustand(v);
}

double Luftbahn::ende() const
{
    return schritte->ende;
}

std::optional<double> Luftbahn::scheitelzeit() const
{
    const Schritte& s = *schritte;
    if (!(s.start[3] > 0))
        return 0.0;
    const auto schritt = s.Erster([](const Luftzustand& z, double) { return z.vy <= 0; });
    if (schritt == s.schritte.end())
        return std::nullopt;
    return s.Nullstelle(*schritt, 0, [](const Luftzustand& z) { return z.vy; });
}

std::optional<double> Luftbahn::landezeit(double hoehe) const
{
    const std::optional<double> scheitel = scheitelzeit();
    if (!scheitel)
        return std::nullopt;
    if (bei(*scheitel).y <= -hoehe)
        return scheitel;
    // Past the apex y only falls, so the first step that ends below holds the landing.
    const Schritte& s = *schritte;
    const auto schritt =
        s.Erster([&](const Luftzustand& z, double t) { return t >= *scheitel && z.y <= -hoehe; });
    if (schritt == s.schritte.end())
        return std::nullopt;
    return s.Nullstelle(*schritt, *scheitel, [hoehe](const Luftzustand& z) { return z.y + hoehe; });
}

Kennwerte LuftKennwerte(double vx, double vy, double hoehe, double g, double k)
{
    const Luftbahn bahn = Luftbahn::BisZurLandung(vx, vy, g, k, hoehe);
    Kennwerte w;
    // The apex comes before the landing, so a path that reaches the ground has it.
    const double steigzeit = bahn.scheitelzeit().value_or(0);
    const Luftzustand scheitel = bahn.bei(steigzeit);
    w.steigzeit = steigzeit;
    w.scheitelhoehe = scheitel.y;
    w.scheitelX = scheitel.x;
    const std::optional<double> landung = bahn.landezeit(hoehe);
    if (!landung) {
        w.flugzeit = w.wurfweite = w.auftreffgeschwindigkeit = w.auftreffwinkel =
            std::numeric_limits<double>::quiet_NaN();
        return w;
    }
    const Luftzustand ende = bahn.bei(*landung);
    w.flugzeit = *landung;
    w.wurfweite = ende.x;
    w.auftreffgeschwindigkeit = std::hypot(ende.vx, ende.vy);
    // Without horizontal motion the air adds none: straight down, as without it.
    w.auftreffwinkel = vx == 0 ? 90.0 : std::atan2(-ende.vy, ende.vx) * 180 / std::numbers::pi;
    return w;
}

Kennwerte LuftKennwerte(const Parameter& p, double g, double k)
{
    const auto [vx, vy] = GenaueStartgeschwindigkeit(p.vgleichf, p.Winkel);
    return LuftKennwerte(vx, vy, p.Hoehe, g, k);
}
