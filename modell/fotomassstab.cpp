// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/fotomassstab.h"

#include "modell/wertebereiche.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace {

// The picture's rows map its height in cm onto H - 1 steps, as the grid and the marks do.
double PixelJeCm(QSize bild, int bildhoeheCm)
{
    return double(std::max(1, bild.height() - 1)) / std::max(1, bildhoeheCm);
}

} // namespace

double Fotofaktor(QSize foto, QSize bild, std::optional<double> cmJeFotopixel, int bildhoeheCm)
{
    // isEmpty also catches a single side of 0, by which the fit below would divide.
    if (foto.isEmpty() || bild.isEmpty())
        return 1;
    // 0.5 cm per photo pixel and 401 rows for 200 cm: 400 / 200 = 2 pixels per cm, so the factor
    // is 1.
    if (cmJeFotopixel)
        return *cmJeFotopixel * PixelJeCm(bild, bildhoeheCm);
    return std::min(double(bild.width()) / foto.width(), double(bild.height()) / foto.height());
}

int BildhoeheFuerMassstab(double cmJeFotopixel, double faktor, QSize bild)
{
    const Wertebereich& bereich = BereichVon(Einstellung::yMax);
    // Fotofaktor's case with a scale, solved for the height: 0.5 cm, 401 rows and factor 1 give
    // 200 cm back.
    const double hoehe = cmJeFotopixel * std::max(1, bild.height() - 1) / faktor;
    // clamp does not catch NaN, and NaN has no defined conversion to int.
    if (!std::isfinite(hoehe))
        return bereich.max;
    return int(std::clamp(std::round(hoehe), double(bereich.min), double(bereich.max)));
}

QPointF BildZuFoto(QPoint bildpunkt, double faktor)
{
    return (QPointF(bildpunkt) + QPointF(0.5, 0.5)) / faktor;
}

QPointF FotoZuWelt(QPointF fotopunkt, double faktor, const Bildausschnitt& a)
{
    // Takes back the half pixel BildZuFoto added, so with the same factor a point of column 0
    // returns to exactly `links`.
    const QPointF p = fotopunkt * faktor - QPointF(0.5, 0.5);
    const double spalten = std::max(1, a.bild.width() - 1);
    const double zeilen = std::max(1, a.bild.height() - 1);
    return {a.links + p.x() / spalten * (a.rechts - a.links),
            a.oben + p.y() / zeilen * (a.unten - a.oben)};
}

std::optional<double> PositiveZahl(const QString& text)
{
    QString t = text.trimmed();
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    // The C locale expects the point whatever the user's language: "1,5" gives 1.5, "1,000" gives
    // 1, and "1,000.5" fails with its two points.
    const double wert = QLocale::c().toDouble(t, &ok);
    if (!ok || !std::isfinite(wert) || wert <= 0)
        return std::nullopt;
    return wert;
}
