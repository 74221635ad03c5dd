// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/schichtzeichner.h"

#include "modell/abbildung.h"
#include "modell/geraetepixel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPolygon>

Pixelschicht::Pixelschicht(QPainter& maler, const TWeltfenster& welt, QSize groesse)
    : m_maler(maler)
    , m_welt(welt)
    , m_groesse(groesse)
{
}

QPoint Pixelschicht::Punkt(double x, double y) const
{
    return {WeltZuBild(float(x), m_welt.Links, m_welt.Rechts, m_groesse.width()),
            WeltZuBild(float(y), m_welt.Oben, m_welt.Unten, m_groesse.height())};
}

// Every cross has the same pixels wherever it stands: two strokes two pixels wide, nine rows
// and nine columns. Each stroke is a band between two diagonals, cut at the cross's box; its
// edges pass between pixel centres, so at one device pixel per picture pixel the band holds
// exactly those pixels, and on a finer screen it stays a smooth band.
void Pixelschicht::Kreuz(double x, double y)
{
    const QPoint m = Punkt(x, y);
    const QPointF c(m);
    // Columns d and d + 1 in row d, and column 4 alone in row 4.
    const QPolygonF abwaerts{c + QPointF(-4, -4), c + QPointF(-2.5, -4), c + QPointF(5, 3.5),
                             c + QPointF(5, 5),   c + QPointF(4.5, 5),   c + QPointF(-4, -3.5)};
    // Columns -d and 1 - d in row d, and column 4 alone in row -4.
    const QPolygonF aufwaerts{c + QPointF(5, -4), c + QPointF(5, -2.5), c + QPointF(-2.5, 5),
                              c + QPointF(-4, 5), c + QPointF(-4, 4.5), c + QPointF(4.5, -4)};
    m_maler.save();
    m_maler.setRenderHint(QPainter::Antialiasing, false);
    m_maler.setPen(Qt::NoPen);
    m_maler.setBrush(QColor::fromRgba(Messfarbe));
    m_maler.drawPolygon(abwaerts);
    m_maler.drawPolygon(aufwaerts);
    m_maler.restore();
}

void Pixelschicht::Bahn(const QList<QPointF>& punkte)
{
    Linienzug(punkte, Messfarbe);
}

void Pixelschicht::Kurve(const QList<QPointF>& punkte)
{
    Linienzug(punkte, Bahnfarbe);
}

void Pixelschicht::Kaestchen(double x, double y)
{
    const QPoint m = Punkt(x, y);
    m_maler.save();
    m_maler.setRenderHint(QPainter::Antialiasing, false);
    const double versatz = Strichversatz(m_maler.device()->devicePixelRatioF());
    m_maler.translate(versatz, versatz);
    m_maler.setPen(QPen(QColor::fromRgba(Bahnfarbe), 1));
    m_maler.setBrush(Qt::NoBrush);
    // With a one-pixel pen Qt's outline covers width + 1 columns: seven.
    m_maler.drawRect(QRect(m - QPoint(3, 3), QSize(6, 6)));
    m_maler.restore();
}

void Pixelschicht::Linienzug(const QList<QPointF>& punkte, QRgb farbe)
{
    Linienzug(punkte, farbe, false);
}

// As the picture's own marks: the box of a mark, filled or outlined one pixel wide.
void Pixelschicht::Kreis(double x, double y, QRgb farbe, bool gefuellt)
{
    const QPoint m = Punkt(x, y);
    m_maler.save();
    m_maler.setRenderHint(QPainter::Antialiasing, false);
    const double versatz = Strichversatz(m_maler.device()->devicePixelRatioF());
    m_maler.translate(versatz, versatz);
    m_maler.setPen(QPen(QColor::fromRgba(farbe), 1));
    m_maler.setBrush(gefuellt ? QBrush(QColor::fromRgba(farbe)) : QBrush(Qt::NoBrush));
    m_maler.drawEllipse(QRect(m.x() - 5, m.y() - 5, 9, 9));
    m_maler.restore();
}

void Pixelschicht::Farbmarke(double x, double y, QRgb farbe)
{
    Kreis(x, y, farbe, true);
}

void Pixelschicht::Farbring(double x, double y, QRgb farbe)
{
    Kreis(x, y, farbe, false);
}

void Pixelschicht::Linienzug(const QList<QPointF>& punkte, QRgb farbe, bool gestrichelt)
{
    QPolygon linie;
    linie.reserve(punkte.size());
    for (const QPointF& p : punkte)
        linie << Punkt(p.x(), p.y());
    m_maler.save();
    m_maler.setRenderHint(QPainter::Antialiasing, false);
    // One picture pixel wide, on the device pixels of the picture pixels it runs through.
    const double versatz = Strichversatz(m_maler.device()->devicePixelRatioF());
    m_maler.translate(versatz, versatz);
    m_maler.setPen(QPen(QColor::fromRgba(farbe), 1, gestrichelt ? Qt::DashLine : Qt::SolidLine));
    m_maler.drawPolyline(linie);
    m_maler.restore();
}

void Pixelschicht::Aufschrift(const QString& text, double x, double y, QRgb farbe)
{
    const QPoint m = Punkt(x, y);
    m_maler.save();
    const QFontMetrics mass(m_maler.font());
    const int breite = mass.horizontalAdvance(text);
    m_maler.setPen(QColor::fromRgba(farbe));
    m_maler.drawText(QPoint(m.x() - breite / 2, m.y() - 4 - mass.descent()), text);
    m_maler.restore();
}
