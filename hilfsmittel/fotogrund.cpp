// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/fotogrund.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace {

// The photo's pixels the picture shows: a photo shown large would not fit in memory whole.
QRect Sichtbar(const QImage& foto, double faktor, QSize bild)
{
    const QRectF sicht(0, 0, bild.width() / faktor, bild.height() / faktor);
    return sicht.toAlignedRect() & foto.rect();
}

// Qt's smooth scaling averages the pixels it drops, where the painter would only sample them.
QImage Verkleinert(const QImage& foto, const QRect& teil, QSize groesse)
{
    const QImage stueck = teil == foto.rect() ? foto : foto.copy(teil);
    return stueck.scaled(groesse, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

QImage Fotogrund(const QImage& foto, double faktor, QSize bild)
{
    QImage grund(bild, QImage::Format_RGB32);
    grund.fill(QColor(192, 192, 192));
    if (foto.isNull() || !(faktor > 0))
        return grund;
    const QRect teil = Sichtbar(foto, faktor, bild);
    if (teil.isEmpty())
        return grund;
    const QRectF ziel(QPointF(teil.topLeft()) * faktor, QSizeF(teil.size()) * faktor);
    QPainter maler(&grund);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    if (faktor < 1) {
        const QSize groesse(std::max(1, int(std::lround(ziel.width()))),
                            std::max(1, int(std::lround(ziel.height()))));
        maler.drawImage(ziel.topLeft(), Verkleinert(foto, teil, groesse));
    } else {
        maler.drawImage(ziel, foto, QRectF(teil));
    }
    return grund;
}

void MaleFoto(QPainter& maler, const QImage& foto, double faktor, QSize bild, const QRectF& flaeche)
{
    if (foto.isNull() || !(faktor > 0) || bild.width() < 2 || bild.height() < 2)
        return;
    const QRect teil = Sichtbar(foto, faktor, bild);
    if (teil.isEmpty())
        return;
    // A picture pixel's centre is its column on paper; the photo's edges lie half a pixel out.
    const double proSpalte = flaeche.width() / (bild.width() - 1);
    const double proZeile = flaeche.height() / (bild.height() - 1);
    const QRectF ziel(flaeche.left() + (teil.left() * faktor - 0.5) * proSpalte,
                      flaeche.top() + (teil.top() * faktor - 0.5) * proZeile,
                      teil.width() * faktor * proSpalte, teil.height() * faktor * proZeile);
    // Three photo pixels per picture pixel are sharp on paper and keep the file small.
    QImage stueck = teil == foto.rect() ? foto : foto.copy(teil);
    const double hoechstens = 3 * faktor;
    if (hoechstens < 1)
        stueck = Verkleinert(stueck, stueck.rect(),
                             QSize(std::max(1, int(std::ceil(teil.width() * hoechstens))),
                                   std::max(1, int(std::ceil(teil.height() * hoechstens)))));
    maler.save();
    maler.setClipRect(flaeche, Qt::IntersectClip);
    maler.setRenderHint(QPainter::SmoothPixmapTransform);
    maler.drawImage(ziel, stueck);
    maler.restore();
}
