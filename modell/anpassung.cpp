// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/anpassung.h"

#include "modell/ausgabetext.h"
#include "modell/wertebereiche.h"

#include <Eigen/Dense>
#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr double unbestimmt = std::numeric_limits<double>::quiet_NaN();
constexpr double grad = 180 / std::numbers::pi;

struct Regression {
    Eigen::VectorXd beta;
    Eigen::MatrixXd kovarianz;
    Eigen::VectorXd residuen;
};

// Least squares of a·beta ≈ b by QR with column pivoting. The columns are scaled to unit
// length first, so the rank test judges the data's shape rather than its units. Nothing when
// the columns are not independent.
std::optional<Regression> Regressiere(const Eigen::MatrixXd& a, const Eigen::VectorXd& b)
{
    const Eigen::Index n = a.rows();
    const Eigen::Index p = a.cols();
    const Eigen::VectorXd laenge = a.colwise().norm().transpose();
    if (!(laenge.array() > 0).all())
        return std::nullopt;
    const Eigen::MatrixXd skaliert = a * laenge.cwiseInverse().asDiagonal();
    Eigen::ColPivHouseholderQR<Eigen::MatrixXd> qr(skaliert);
    // Far above rounding, far below any real series' spread of times.
    qr.setThreshold(1e-10);
    if (qr.rank() < p)
        return std::nullopt;

    Regression r;
    const Eigen::VectorXd beta = qr.solve(b);
    r.residuen = b - skaliert * beta;
    // (AᵀA)⁻¹ = P R⁻¹ R⁻ᵀ Pᵀ for A P = Q R.
    const Eigen::MatrixXd rInv =
        qr.matrixR().topLeftCorner(p, p).triangularView<Eigen::Upper>().solve(
            Eigen::MatrixXd::Identity(p, p));
    const auto& perm = qr.colsPermutation();
    const Eigen::MatrixXd inverse = perm * (rInv * rInv.transpose()) * perm.transpose();
    const double varianz = n > p ? r.residuen.squaredNorm() / double(n - p) : unbestimmt;
    const Eigen::VectorXd zurueck = laenge.cwiseInverse();
    r.beta = zurueck.asDiagonal() * beta;
    r.kovarianz = varianz * (zurueck.asDiagonal() * inverse * zurueck.asDiagonal());
    return r;
}

// From coefficients of (1, τ, -τ²/2) with τ = t - s to those of (1, t, -t²/2).
Eigen::MatrixXd Verschiebung(Eigen::Index p, double s)
{
    Eigen::MatrixXd j = Eigen::MatrixXd::Identity(p, p);
    j(0, 1) = -s;
    if (p == 3) {
        j(0, 2) = -s * s / 2;
        j(1, 2) = s;
    }
    return j;
}

Schaetzwert Wert(const Regression& r, Eigen::Index i)
{
    return {r.beta(i), std::sqrt(r.kovarianz(i, i))};
}

bool Endlich(const Schaetzwert& s)
{
    return std::isfinite(s.wert);
}

} // namespace

Anpassung PasseModellAn(const Messreihe& reihe, const Anpassungswahl& wahl)
{
    Anpassung a;
    a.gMitbestimmt = wahl.gMitbestimmen;
    a.g = {wahl.g, unbestimmt};
    const auto n = Eigen::Index(reihe.size());
    if (n < 3) {
        a.fehler = Anpassungsfehler::zuWenigePunkte;
        return a;
    }
    const bool endlich =
        std::isfinite(wahl.g) && std::ranges::all_of(reihe, [](const Messpunkt& m) {
            return std::isfinite(m.t) && std::isfinite(m.x) && std::isfinite(m.y);
        });
    if (!endlich) {
        a.fehler = Anpassungsfehler::ungueltigerWert;
        return a;
    }
    const auto [frueh, spaet] = std::ranges::minmax(reihe, {}, &Messpunkt::t);
    if (frueh.t == spaet.t) {
        a.fehler = Anpassungsfehler::eineZeit;
        return a;
    }

    // Times counted from the middle keep t and t² apart even for a series that starts late.
    const double s = (frueh.t + spaet.t) / 2;
    const Eigen::Index pY = wahl.gMitbestimmen ? 3 : 2;
    Eigen::MatrixXd spalten(n, pY);
    Eigen::VectorXd x(n), y(n);
    for (Eigen::Index i = 0; i < n; ++i) {
        const Messpunkt& m = reihe[i];
        const double tau = m.t - s;
        spalten(i, 0) = 1;
        spalten(i, 1) = tau;
        if (wahl.gMitbestimmen)
            spalten(i, 2) = -tau * tau / 2;
        x(i) = m.x;
        // With g given, its fall is taken off and a straight line is left to fit.
        y(i) = wahl.gMitbestimmen ? m.y : m.y + wahl.g * m.t * m.t / 2;
    }
    std::optional<Regression> rx = Regressiere(spalten.leftCols(2), x);
    std::optional<Regression> ry = Regressiere(spalten, y);
    if (!rx || !ry) {
        a.fehler = Anpassungsfehler::singulaer;
        return a;
    }
    for (Regression* r : {&*rx, &*ry}) {
        const Eigen::MatrixXd j = Verschiebung(r->beta.size(), s);
        r->beta = j * r->beta;
        r->kovarianz = j * r->kovarianz * j.transpose();
    }

    a.x0 = Wert(*rx, 0);
    a.vx = Wert(*rx, 1);
    a.y0 = Wert(*ry, 0);
    a.vy = Wert(*ry, 1);
    if (wahl.gMitbestimmen)
        a.g = Wert(*ry, 2);
    // x and y come from separate regressions, so vx and vy are uncorrelated.
    const double vx = a.vx.wert, vy = a.vy.wert;
    const double v = std::hypot(vx, vy);
    const double sx = a.vx.fehler, sy = a.vy.fehler;
    a.v = {v, v > 0 ? std::hypot(vx * sx, vy * sy) / v : unbestimmt};
    a.winkel = {std::atan2(vy, vx) * grad,
                v > 0 ? std::hypot(vy * sx, vx * sy) / (v * v) * grad : unbestimmt};

    double summe = 0;
    a.abstaende.reserve(reihe.size());
    for (Eigen::Index i = 0; i < n; ++i) {
        const double d2 = rx->residuen(i) * rx->residuen(i) + ry->residuen(i) * ry->residuen(i);
        summe += d2;
        a.abstaende.append(std::sqrt(d2));
    }
    a.mittlereAbweichung = std::sqrt(summe / double(n));

    // Values far beyond double's range give no numbers worth showing.
    if (!std::isfinite(a.mittlereAbweichung) ||
        !std::ranges::all_of(std::initializer_list<Schaetzwert>{a.x0, a.vx, a.y0, a.vy, a.g, a.v},
                             Endlich)) {
        Anpassung leer;
        leer.gMitbestimmt = a.gMitbestimmt;
        leer.g = {wahl.g, unbestimmt};
        leer.fehler = Anpassungsfehler::singulaer;
        return leer;
    }
    return a;
}

Messpunkt Modellort(const Anpassung& a, double t)
{
    return {t, a.x0.wert + a.vx.wert * t, a.y0.wert + a.vy.wert * t - a.g.wert * t * t / 2};
}

QString Anpassungsmeldung(Anpassungsfehler fehler)
{
    switch (fehler) {
    case Anpassungsfehler::keiner:
        return {};
    case Anpassungsfehler::zuWenigePunkte:
        return QCoreApplication::translate("Anpassung",
                                           "Für die Anpassung sind mindestens 3 Messpunkte nötig.");
    case Anpassungsfehler::ungueltigerWert:
        return QCoreApplication::translate(
            "Anpassung", "Die Messreihe enthält einen Wert, der keine endliche Zahl ist.");
    case Anpassungsfehler::eineZeit:
        return QCoreApplication::translate(
            "Anpassung", "Alle Messpunkte haben dieselbe Zeit; daraus lässt sich keine Bewegung "
                         "bestimmen.");
    case Anpassungsfehler::singulaer:
        return QCoreApplication::translate(
            "Anpassung", "Die Messpunkte legen das Modell nicht eindeutig fest; es gibt zu wenige "
                         "verschiedene Zeiten.");
    }
    return {};
}

QStringList Anpassungskoepfe()
{
    return {QCoreApplication::translate("Anpassung", "Größe"),
            QCoreApplication::translate("Anpassung", "Wert"),
            QCoreApplication::translate("Anpassung", "Unsicherheit"),
            QCoreApplication::translate("Anpassung", "Einheit")};
}

QList<Anpassungszeile> Anpassungszeilen(const Anpassung& a, const QLocale& ort)
{
    if (a.fehler != Anpassungsfehler::keiner)
        return {};
    const auto name = [](const char* text) {
        return QCoreApplication::translate("Anpassung", text);
    };
    const auto zeile = [&](const char* text, const Schaetzwert& s, int stellen, const char* einheit,
                           bool mitUnsicherheit = true) {
        QString unsicherheit;
        if (mitUnsicherheit)
            unsicherheit =
                std::isfinite(s.fehler) ? Zahltext(s.fehler, stellen, ort) : QStringLiteral("–");
        return Anpassungszeile{name(text), Zahltext(s.wert, stellen, ort), unsicherheit,
                               QString::fromUtf8(einheit)};
    };
    return {
        zeile(QT_TRANSLATE_NOOP("Anpassung", "Abwurfgeschwindigkeit"), a.v, 1, "cm/s"),
        zeile(QT_TRANSLATE_NOOP("Anpassung", "Abwurfwinkel"), a.winkel, 1, "°"),
        zeile(QT_TRANSLATE_NOOP("Anpassung", "vx"), a.vx, 1, "cm/s"),
        zeile(QT_TRANSLATE_NOOP("Anpassung", "vy zu Beginn"), a.vy, 1, "cm/s"),
        zeile(QT_TRANSLATE_NOOP("Anpassung", "Fallbeschleunigung"), a.g, 1, "cm/s²",
              a.gMitbestimmt),
        zeile(QT_TRANSLATE_NOOP("Anpassung", "Startpunkt x"), a.x0, 1, "cm"),
        zeile(QT_TRANSLATE_NOOP("Anpassung", "Startpunkt y"), a.y0, 1, "cm"),
        zeile(QT_TRANSLATE_NOOP("Anpassung", "mittlere Abweichung"), {a.mittlereAbweichung}, 2,
              "cm", false),
        zeile(QT_TRANSLATE_NOOP("Anpassung", "Messpunkte"), {double(a.abstaende.size())}, 0, "",
              false),
    };
}

QString AnpassungText(const Anpassung& a, const QLocale& ort)
{
    const QChar tab(QLatin1Char('\t'));
    QString text = Anpassungskoepfe().join(tab) + QLatin1Char('\n');
    for (const Anpassungszeile& z : Anpassungszeilen(a, ort))
        text +=
            z.groesse + tab + z.wert + tab + z.unsicherheit + tab + z.einheit + QLatin1Char('\n');
    return text;
}

Uebernahmewerte Uebernahme(const Anpassung& a)
{
    return {std::round(a.v.wert), std::round(a.winkel.wert)};
}

QString Uebernahmehindernis(const Uebernahmewerte& w, const QLocale& ort)
{
    const auto ausserhalb = [](double wert, const Wertebereich& b) {
        return wert < b.min || wert > b.max;
    };
    const auto zahl = [&](double wert) { return Zahltext(wert, 0, ort); };
    QStringList saetze;
    if (const Wertebereich& b = BereichVon(Einstellung::vgleichf); ausserhalb(w.geschwindigkeit, b))
        saetze << QCoreApplication::translate(
                      "Anpassung",
                      "Die Abwurfgeschwindigkeit von %1 cm/s liegt außerhalb des Bereichs von %2 "
                      "bis %3 cm/s.")
                      .arg(zahl(w.geschwindigkeit), zahl(b.min), zahl(b.max));
    if (const Wertebereich& b = BereichVon(Einstellung::Winkel); ausserhalb(w.winkel, b))
        saetze << QCoreApplication::translate(
                      "Anpassung",
                      "Der Abwurfwinkel von %1° liegt außerhalb des Bereichs von %2° bis %3°.")
                      .arg(zahl(w.winkel), zahl(b.min), zahl(b.max));
    return saetze.join(QLatin1Char('\n'));
}
