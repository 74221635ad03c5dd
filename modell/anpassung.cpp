// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/anpassung.h"

#include "modell/ausgabetext.h"
#include "modell/fallbeschleunigung.h"
#include "modell/messangabe.h"
#include "modell/wertebereiche.h"

#include <Eigen/Dense>
#include <QCoreApplication>
#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace {

constexpr double unbestimmt = std::numeric_limits<double>::quiet_NaN();
constexpr double grad = 180 / std::numbers::pi;

// Coefficients and (AᵀA)⁻¹ of one regression; the residual variance scales the latter into
// the covariance.
struct Regression {
    Eigen::VectorXd beta;
    Eigen::MatrixXd inverse;
};

// The regression on the first k columns from a QR of all of them: without pivoting, those
// columns' own QR is the leading k × k block of R, with the first k rows of Qᵀb. Nothing when the
// columns are not independent, judged on R's singular values, which are those of the columns.
std::optional<Regression> Loese(const Eigen::MatrixXd& r, const Eigen::VectorXd& qtb,
                                Eigen::Index k)
{
    const Eigen::MatrixXd rk = r.topLeftCorner(k, k);
    const Eigen::VectorXd sv = Eigen::JacobiSVD<Eigen::MatrixXd>(rk).singularValues();
    // Far above rounding, far below any real series' spread of times.
    if (!(sv(k - 1) > 1e-10 * sv(0)))
        return std::nullopt;
    const auto dreieck = rk.triangularView<Eigen::Upper>();
    const Eigen::MatrixXd rInv = dreieck.solve(Eigen::MatrixXd::Identity(k, k));
    return Regression{dreieck.solve(qtb.head(k)), rInv * rInv.transpose()};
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

bool Endlich(const Schaetzwert& s)
{
    return std::isfinite(s.wert);
}

} // namespace

Anpassung PasseModellAn(const Messreihe& reihe, const Anpassungswahl& wahl)
{
    const auto ergebnis = [&wahl](Anpassungsfehler fehler) {
        Anpassung a;
        a.fehler = fehler;
        a.gMitbestimmt = wahl.gMitbestimmen;
        a.g = {wahl.g, unbestimmt};
        return a;
    };
    const auto n = Eigen::Index(reihe.size());
    if (n < 3)
        return ergebnis(Anpassungsfehler::zuWenigePunkte);
    const bool endlich =
        std::isfinite(wahl.g) && std::ranges::all_of(reihe, [](const Messpunkt& m) {
            return std::isfinite(m.t) && std::isfinite(m.x) && std::isfinite(m.y);
        });
    if (!endlich)
        return ergebnis(Anpassungsfehler::ungueltigerWert);
    const auto [frueh, spaet] = std::ranges::minmax(reihe, {}, &Messpunkt::t);
    if (frueh.t == spaet.t)
        return ergebnis(Anpassungsfehler::eineZeit);

    // Times counted from the middle keep t and t² apart even for a series that starts late.
    const double s = (frueh.t + spaet.t) / 2;
    const Eigen::Index p = wahl.gMitbestimmen ? 3 : 2;
    // The columns 1, τ and, with g fitted, -τ²/2 are scaled to unit length, so the rank test
    // judges the data's shape rather than its units.
    Eigen::Vector3d laenge(double(n), 0, 0);
    for (const Messpunkt& m : reihe) {
        const double tau = m.t - s;
        laenge(1) += tau * tau;
        laenge(2) += tau * tau * tau * tau / 4;
    }
    laenge = laenge.cwiseSqrt();
    // The model's columns, then x and y as the targets: one block, so that one pass of Qᵀ
    // over the targets follows the QR in place.
    // With g given, its fall is taken off and a straight line is left to fit.
    const auto yZiel = [&wahl](const Messpunkt& m) {
        return wahl.gMitbestimmen ? m.y : m.y + wahl.g * m.t * m.t / 2;
    };
    Eigen::MatrixXd werte(n, p + 2);
    for (Eigen::Index i = 0; i < n; ++i) {
        const Messpunkt& m = reihe[i];
        const double tau = m.t - s;
        werte(i, 0) = 1 / laenge(0);
        werte(i, 1) = tau / laenge(1);
        if (p == 3)
            werte(i, 2) = -tau * tau / 2 / laenge(2);
        werte(i, p) = m.x;
        werte(i, p + 1) = yZiel(m);
    }
    Eigen::Ref<Eigen::MatrixXd> spalten = werte.leftCols(p);
    Eigen::Ref<Eigen::MatrixXd> ziele = werte.rightCols(2);
    // One QR serves both: x needs the first two columns, y all of them.
    const Eigen::HouseholderQR<Eigen::Ref<Eigen::MatrixXd>> qr(spalten);
    ziele.applyOnTheLeft(qr.householderQ().adjoint());
    const Eigen::MatrixXd r = qr.matrixQR().topRows(p).triangularView<Eigen::Upper>();
    std::optional<Regression> rx = Loese(r, ziele.col(0).head(2), 2);
    std::optional<Regression> ry = Loese(r, ziele.col(1).head(p), p);
    if (!rx || !ry)
        return ergebnis(Anpassungsfehler::singulaer);
    for (Regression* reg : {&*rx, &*ry}) {
        const Eigen::Index k = reg->beta.size();
        const Eigen::VectorXd zurueck = laenge.head(k).cwiseInverse();
        reg->beta = zurueck.asDiagonal() * reg->beta;
        reg->inverse = zurueck.asDiagonal() * reg->inverse * zurueck.asDiagonal();
    }

    Anpassung a = ergebnis(Anpassungsfehler::keiner);
    // The residuals from the points themselves, in τ where they are exact.
    double rssX = 0, rssY = 0;
    a.abstaende.reserve(reihe.size());
    for (Eigen::Index i = 0; i < n; ++i) {
        const Messpunkt& m = reihe[i];
        const double tau = m.t - s;
        const double dx = m.x - rx->beta(0) - rx->beta(1) * tau;
        double dy = yZiel(m) - ry->beta(0) - ry->beta(1) * tau;
        if (p == 3)
            dy += ry->beta(2) * tau * tau / 2;
        rssX += dx * dx;
        rssY += dy * dy;
        a.abstaende.append(std::sqrt(dx * dx + dy * dy));
    }
    a.mittlereAbweichung = std::sqrt((rssX + rssY) / double(n));
    // With as many points as parameters nothing is left to estimate the scatter with.
    const auto varianz = [n](double rss, Eigen::Index k) {
        return n > k ? rss / double(n - k) : unbestimmt;
    };
    Eigen::MatrixXd kovarianzX = varianz(rssX, 2) * rx->inverse;
    Eigen::MatrixXd kovarianzY = varianz(rssY, p) * ry->inverse;
    for (auto [reg, kov] : {std::pair{&*rx, &kovarianzX}, std::pair{&*ry, &kovarianzY}}) {
        const Eigen::MatrixXd j = Verschiebung(reg->beta.size(), s);
        reg->beta = j * reg->beta;
        *kov = j * *kov * j.transpose();
    }
    const auto wert = [](const Regression& reg, const Eigen::MatrixXd& kov, Eigen::Index i) {
        return Schaetzwert{reg.beta(i), std::sqrt(kov(i, i))};
    };
    a.x0 = wert(*rx, kovarianzX, 0);
    a.vx = wert(*rx, kovarianzX, 1);
    a.y0 = wert(*ry, kovarianzY, 0);
    a.vy = wert(*ry, kovarianzY, 1);
    if (wahl.gMitbestimmen)
        a.g = wert(*ry, kovarianzY, 2);
    // x and y come from separate regressions, so vx and vy are uncorrelated.
    const double vx = a.vx.wert, vy = a.vy.wert;
    const double v = std::hypot(vx, vy);
    const double sx = a.vx.fehler, sy = a.vy.fehler;
    a.v = {v, v > 0 ? std::hypot(vx * sx, vy * sy) / v : unbestimmt};
    a.winkel = {std::atan2(vy, vx) * grad,
                v > 0 ? std::hypot(vy * sx, vx * sy) / (v * v) * grad : unbestimmt};

    // Values far beyond double's range give no numbers worth showing.
    if (!std::isfinite(a.mittlereAbweichung) ||
        !std::ranges::all_of(std::initializer_list<Schaetzwert>{a.x0, a.vx, a.y0, a.vy, a.g, a.v},
                             Endlich))
        return ergebnis(Anpassungsfehler::singulaer);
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
        if (!mitUnsicherheit)
            return Anpassungszeile{
                name(text), Zahltext(s.wert, stellen, ort), {}, QString::fromUtf8(einheit)};
        const Messangabe angabe = Messangabetext(s.wert, s.fehler, stellen, ort);
        return Anpassungszeile{name(text), angabe.wert, angabe.unsicherheit,
                               QString::fromUtf8(einheit)};
    };
    QList<Anpassungszeile> zeilen{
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
    if (a.k)
        zeilen.insert(5, zeile(QT_TRANSLATE_NOOP("Anpassung", "Luftwiderstand k"), *a.k, 4, "1/m"));
    return zeilen;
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
    Uebernahmewerte w{std::round(a.v.wert), std::round(a.winkel.wert)};
    if (a.gMitbestimmt)
        w.g = std::round(a.g.wert);
    return w;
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
    if (w.g && (*w.g < kleinstesG || *w.g > groesstesG))
        saetze << QCoreApplication::translate(
                      "Anpassung",
                      "Die Fallbeschleunigung von %1 cm/s² liegt außerhalb des Bereichs von %2 "
                      "bis %3 cm/s².")
                      .arg(zahl(*w.g), zahl(kleinstesG), zahl(groesstesG));
    return saetze.join(QLatin1Char('\n'));
}

std::optional<int> GleicherAbstand(const Messreihe& reihe)
{
    if (reihe.size() < 2)
        return std::nullopt;
    const double schritt = reihe[1].t - reihe[0].t;
    const double hundertstel = std::round(schritt * 100);
    const Wertebereich& b = BereichVon(Einstellung::dt);
    if (hundertstel < b.min || hundertstel > b.max)
        return std::nullopt;
    // A time measured to the microsecond, as a film's frames and the photo's flashes are.
    constexpr double genau = 1e-6;
    for (qsizetype i = 1; i < reihe.size(); ++i) {
        if (std::abs(reihe[i].t - reihe[i - 1].t - hundertstel / 100) > genau)
            return std::nullopt;
    }
    return int(hundertstel);
}

bool FolgtSchlecht(const Anpassung& a, const Messreihe& reihe)
{
    if (reihe.isEmpty())
        return false;
    double xMin = reihe[0].x, xMax = xMin, yMin = reihe[0].y, yMax = yMin;
    for (const Messpunkt& p : reihe) {
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
    }
    return a.mittlereAbweichung > 0.05 * std::hypot(xMax - xMin, yMax - yMin);
}
