// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/luftanpassung.h"

#include "modell/luftwurf.h"

#include <Eigen/Dense>
#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <unsupported/Eigen/NonLinearOptimization>
#include <unsupported/Eigen/NumericalDiff>

namespace {

// The order x0, y0, vx, vy, k holds for the parameter vector, the Jacobian's columns and the
// covariance; the 2 x 2 block at (2, 2) taken for v and the angle relies on it.
constexpr int unbekannte = 5; // x0, y0, vx, vy, k

// The differences of x and y from the path at each point, for LM's numerical Jacobian.
struct Abweichungen {
    using Scalar = double;
    using InputType = Eigen::VectorXd;
    using ValueType = Eigen::VectorXd;
    using JacobianType = Eigen::MatrixXd;
    enum { InputsAtCompileTime = Eigen::Dynamic, ValuesAtCompileTime = Eigen::Dynamic };

    Eigen::VectorXd t; // s, from the first point
    Eigen::VectorXd x;
    Eigen::VectorXd y;
    double g = 0;

    int inputs() const { return unbekannte; }
    // Each point gives two values, so 3 points give 6 for the 5 unknowns.
    int values() const { return int(2 * t.size()); }

    // Integrates the trial throw once up to the latest time, then reads it at each point. The
    // differences alternate, x at 2i and y at 2i + 1. The fit, its derivative and the final
    // statistics all go through here.
    int operator()(const Eigen::VectorXd& p, Eigen::VectorXd& f) const
    {
        const double ende = t.maxCoeff();
        const Luftbahn bahn = Luftbahn::Loese(p[2], p[3], g, p[4], ende);
        // A trial k far below 0 makes the motion run away; a large miss turns LM back.
        const bool ganz = bahn.ende() >= ende;
        for (Eigen::Index i = 0; i < t.size(); ++i) {
            const Luftzustand z = bahn.bei(t[i]);
            // The large miss is finite, so norms can still be formed and compared, which a NaN
            // would prevent.
            f[2 * i] = ganz ? p[0] + z.x - x[i] : 1e12;
            f[2 * i + 1] = ganz ? p[1] + z.y - y[i] : 1e12;
        }
        // A negative value would make LM stop with UserAsked.
        return 0;
    }
};

Luftanpassung Fehler(const char* text)
{
    Luftanpassung a;
    a.fehler = QCoreApplication::translate("Luftanpassung", text);
    return a;
}

bool Endlich(const Eigen::VectorXd& v)
{
    return v.allFinite();
}

} // namespace

Luftanpassung PasseLuftwiderstandAn(const Messreihe& reihe, double g)
{
    if (reihe.size() < 3)
        return Fehler(QT_TRANSLATE_NOOP("Luftanpassung",
                                        "Für die Anpassung braucht es mindestens 3 Messpunkte."));
    const auto [frueh, spaet] =
        std::minmax_element(reihe.begin(), reihe.end(),
                            [](const Messpunkt& a, const Messpunkt& b) { return a.t < b.t; });
    if (!(spaet->t > frueh->t))
        return Fehler(
            QT_TRANSLATE_NOOP("Luftanpassung", "Alle Messpunkte liegen zur selben Zeit."));

    const Eigen::Index n = reihe.size();
    Abweichungen abw;
    abw.g = g;
    abw.t.resize(n);
    abw.x.resize(n);
    abw.y.resize(n);
    for (Eigen::Index i = 0; i < n; ++i) {
        const Messpunkt& m = reihe[i];
        abw.t[i] = m.t - frueh->t;
        abw.x[i] = m.x;
        abw.y[i] = m.y;
    }

    // Start from the throw without air: x and y + g t^2/2 are straight lines in t.
    Eigen::MatrixXd a(n, 2);
    a.col(0).setOnes();
    a.col(1) = abw.t;
    Eigen::MatrixXd b(n, 2);
    b.col(0) = abw.x;
    b.col(1) = abw.y.array() + g / 2 * abw.t.array().square();
    const Eigen::MatrixXd gerade = a.colPivHouseholderQr().solve(b);
    Eigen::VectorXd p(unbekannte);
    p << gerade(0, 0), gerade(0, 1), gerade(1, 0), gerade(1, 1), 0;

    // Central differences: the integration's own error, 1e-10, would swamp forward ones.
    Eigen::NumericalDiff<Abweichungen, Eigen::Central> ableitung(abw, 1e-8);
    Eigen::LevenbergMarquardt<decltype(ableitung)> lm(ableitung);
    const auto status = lm.minimize(p);
    using namespace Eigen::LevenbergMarquardtSpace;
    const Luftanpassung nichtKonvergent = Fehler(QT_TRANSLATE_NOOP(
        "Luftanpassung", "Die Anpassung mit Luftwiderstand findet keine Lösung."));
    if (status == ImproperInputParameters || status == TooManyFunctionEvaluation ||
        status == UserAsked || !Endlich(p))
        return nichtKonvergent;
    // Air never pushes a ball on: where the best k would be negative, the best k ≥ 0 is 0, and
    // there the path is the one without air, whose best start the straight lines gave.
    const bool ohneWiderstand = !(p[4] > 0);
    if (ohneWiderstand)
        p << gerade(0, 0), gerade(0, 1), gerade(1, 0), gerade(1, 1), 0;

    Eigen::VectorXd f(2 * n);
    abw(p, f);
    Eigen::MatrixXd j(2 * n, unbekannte);
    ableitung.df(p, j);
    if (!Endlich(f) || !j.allFinite())
        return nichtKonvergent;
    // Columns of like size, so that a rank decision does not mistake units for dependence.
    const Eigen::VectorXd skala = j.colwise().norm().transpose();
    if ((skala.array() == 0).any())
        return Fehler(QT_TRANSLATE_NOOP("Luftanpassung",
                                        "Die Messpunkte legen den Luftwiderstand nicht fest."));
    const Eigen::MatrixXd js = j * skala.cwiseInverse().asDiagonal();
    const Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(js);
    if (qr.rank() < unbekannte)
        return Fehler(QT_TRANSLATE_NOOP("Luftanpassung",
                                        "Die Messpunkte legen den Luftwiderstand nicht fest."));

    const double rss = f.squaredNorm();
    const double varianz = rss / double(2 * n - unbekannte);
    const Eigen::MatrixXd kovarianz = skala.cwiseInverse().asDiagonal() *
                                      (js.transpose() * js).inverse() *
                                      skala.cwiseInverse().asDiagonal() * varianz;
    const Eigen::VectorXd sigma = kovarianz.diagonal().cwiseMax(0).cwiseSqrt();

    Luftanpassung ergebnis;
    ergebnis.ohneWiderstand = ohneWiderstand;
    ergebnis.werte = {p[0], p[1], p[2], p[3], p[4]};
    ergebnis.unsicherheiten = {sigma[0], sigma[1], sigma[2], sigma[3], sigma[4]};
    ergebnis.mittlereAbweichung = std::sqrt(rss / double(n));
    // v and the angle as functions of vx and vy, their variance through their gradients.
    const double vx = p[2], vy = p[3];
    const double v = std::hypot(vx, vy);
    const Eigen::Matrix2d kov = kovarianz.block<2, 2>(2, 2);
    const auto fehler = [&](const Eigen::Vector2d& gradient) {
        return std::sqrt(std::max(0.0, gradient.dot(kov * gradient)));
    };
    constexpr double grad = 180 / std::numbers::pi;
    const double unbestimmt = std::numeric_limits<double>::quiet_NaN();
    ergebnis.v = {v, v > 0 ? fehler(Eigen::Vector2d(vx / v, vy / v)) : unbestimmt};
    ergebnis.winkel = {std::atan2(vy, vx) * grad,
                       v > 0 ? fehler(Eigen::Vector2d(-vy, vx) / (v * v)) * grad : unbestimmt};
    return ergebnis;
}

// Integrates the fitted path again and appends the distances in the order of reihe, which must be
// the fitted series. Expects a fit without fehler.
Anpassung AlsAnpassung(const Luftanpassung& luft, const Messreihe& reihe, double g)
{
    Anpassung a;
    const Luftwerte& w = luft.werte;
    const Luftwerte& s = luft.unsicherheiten;
    a.x0 = {w.x0, s.x0};
    a.y0 = {w.y0, s.y0};
    a.vx = {w.vx, s.vx};
    a.vy = {w.vy, s.vy};
    a.g = {g};
    a.k = Schaetzwert{w.k, s.k};
    a.v = luft.v;
    a.winkel = luft.winkel;
    a.mittlereAbweichung = luft.mittlereAbweichung;
    if (reihe.isEmpty())
        return a;
    // Searched rather than taken from the first entry, so an unsorted series gets the same zero of
    // time as in the fit.
    double anfang = reihe.constFirst().t, ende = anfang;
    for (const Messpunkt& m : reihe) {
        anfang = std::min(anfang, m.t);
        ende = std::max(ende, m.t);
    }
    const Luftbahn bahn = Luftbahn::Loese(w.vx, w.vy, g, w.k, ende - anfang);
    for (const Messpunkt& m : reihe) {
        const Luftzustand z = bahn.bei(m.t - anfang);
        a.abstaende.append(std::hypot(w.x0 + z.x - m.x, w.y0 + z.y - m.y));
    }
    return a;
}

QList<QPointF> Luftbahnpunkte(const Luftwerte& w, double g, double ende, int stuecke)
{
    const Luftbahn bahn = Luftbahn::Loese(w.vx, w.vy, g, w.k, ende);
    QList<QPointF> punkte;
    for (int i = 0; i <= stuecke; ++i) {
        // Computed in double from the left, so i / stuecke is not cut to an integer: ende 2 in 4
        // pieces gives 0, 0.5, 1, 1.5 and 2.
        const Luftzustand z = bahn.bei(ende * i / stuecke);
        punkte.append({w.x0 + z.x, w.y0 + z.y});
    }
    return punkte;
}
