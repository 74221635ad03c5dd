// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/schichtzeichner.h"

#include "modell/abbildung.h"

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

// Row by row, so every cross has the same pixels wherever it stands: two strokes two pixels
// wide, nine rows and nine columns.
void Pixelschicht::Kreuz(double x, double y)
{
    const QPoint m = Punkt(x, y);
    const QColor rot = QColor::fromRgba(Messfarbe);
    for (int d = -4; d <= 4; ++d) {
        m_maler.fillRect(QRect(m.x() + d, m.y() + d, d < 4 ? 2 : 1, 1), rot);
        m_maler.fillRect(QRect(m.x() - d, m.y() + d, d > -4 ? 2 : 1, 1), rot);
    }
}

void Pixelschicht::Bahn(const QList<QPointF>& punkte)
{
    QPolygon linie;
    linie.reserve(punkte.size());
    for (const QPointF& p : punkte)
        linie << Punkt(p.x(), p.y());
    m_maler.save();
    m_maler.setRenderHint(QPainter::Antialiasing, false);
    m_maler.setPen(QPen(QColor::fromRgba(Messfarbe), 1));
    m_maler.drawPolyline(linie);
    m_maler.restore();
}
