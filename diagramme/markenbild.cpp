// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagramme/markenbild.h"

#include <QPainter>
#include <QPolygonF>
#include <cmath>

namespace {

// A cosmetic pen is drawn one pixel wide.
qreal Randbreite(const QPen& stift)
{
    // A pen of 3 gives 3 and a cosmetic one of 0 gives 1. Without a pen the picture is no larger
    // than the bare mark.
    return stift.style() == Qt::NoPen ? 0 : std::max<qreal>(stift.widthF(), 1);
}

} // namespace

QImage Markenbild(QScatterSeries::MarkerShape form, qreal groesse, const QPen& stift,
                  const QBrush& pinsel, qreal pixelverhaeltnis)
{
    const qreal rand = Randbreite(stift);
    const qreal seite = groesse + rand;
    // Rounded up so a broken last pixel is not cut off: size 8 with a pen of 1 at a ratio of 1.25
    // needs 11.25 pixels and gets 12.
    const int pixel = int(std::ceil(seite * pixelverhaeltnis));
    QImage bild(pixel, pixel, QImage::Format_ARGB32_Premultiplied);
    bild.setDevicePixelRatio(pixelverhaeltnis);
    bild.fill(Qt::transparent);
    QPainter maler(&bild);
    maler.setRenderHint(QPainter::Antialiasing);
    maler.setPen(stift);
    maler.setBrush(pinsel);
    // A pen paints half its width to each side of the edge, so the shape starts half a width in:
    // size 8 with a pen of 1 runs from 0.5 to 8.5 in a side of 9.
    const QRectF feld(rand / 2, rand / 2, groesse, groesse);
    switch (form) {
    case QScatterSeries::MarkerShapeRectangle:
        maler.drawRect(feld);
        break;
    case QScatterSeries::MarkerShapeTriangle:
        maler.drawPolygon(QPolygonF{feld.bottomLeft(), feld.bottomRight(),
                                    QPointF(feld.center().x(), feld.top())});
        break;
    default:
        maler.drawEllipse(feld);
        break;
    }
    return bild;
}

void StempleMarken(QScatterSeries& reihe, qreal pixelverhaeltnis)
{
    const qreal groesse = reihe.markerSize();
    reihe.setLightMarker(
        Markenbild(reihe.markerShape(), groesse, reihe.pen(), reihe.brush(), pixelverhaeltnis));
    // Set after the picture is made, from the size read above. A second call would add the outline
    // again.
    reihe.setMarkerSize(groesse + Randbreite(reihe.pen()));
    // The picture stands in for the shapes; hidden, they are not painted under it.
    reihe.setPointsVisible(false);
}
