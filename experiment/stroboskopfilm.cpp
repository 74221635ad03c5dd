// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/stroboskopfilm.h"

#include <algorithm>

namespace {

Pixelbild Pixelwerte(const QImage& bild)
{
    const QImage rgb = bild.convertToFormat(QImage::Format_RGB32);
    Pixelbild p{rgb.width(), rgb.height(), {}};
    p.pixel.resize(qsizetype(rgb.width()) * rgb.height());
    for (int y = 0; y < rgb.height(); ++y) {
        const auto* zeile = reinterpret_cast<const Pixel*>(rgb.constScanLine(y));
        std::copy(zeile, zeile + rgb.width(), p.pixel.begin() + qsizetype(y) * rgb.width());
    }
    return p;
}

QImage Ausgabebild(const Pixelbild& p)
{
    QImage bild(p.breite, p.hoehe, QImage::Format_RGB32);
    for (int y = 0; y < p.hoehe; ++y)
        std::copy(p.pixel.begin() + qsizetype(y) * p.breite,
                  p.pixel.begin() + qsizetype(y + 1) * p.breite,
                  reinterpret_cast<Pixel*>(bild.scanLine(y)));
    return bild;
}

// Frames for the background: a median of more frames costs memory, not accuracy.
int Hintergrundbilder(QSize bild)
{
    const qint64 pixel = std::max<qint64>(1, qint64(bild.width()) * bild.height());
    return int(std::clamp<qint64>(qint64(40'000'000) / pixel, 3, 9));
}

} // namespace

QImage Stroboskopbild(const std::function<QImage(int)>& bild, Filmstrecke strecke,
                      const QList<int>& genommen, const QMap<int, QPointF>& punkte)
{
    const QImage erstes = bild(strecke.anfang);
    if (erstes.isNull())
        return {};
    QList<Pixelbild> grundbilder;
    for (int i : Verteilt(strecke, Hintergrundbilder(erstes.size()))) {
        const QImage b = bild(i);
        if (b.isNull())
            return {};
        grundbilder.append(Pixelwerte(b));
    }
    const Pixelbild grund = Hintergrund(grundbilder);
    grundbilder.clear();
    if (grund.pixel.isEmpty())
        return {};
    Pixelbild strobo = grund;
    const double radius = Ballradius(grund.breite, grund.hoehe);
    for (int i : genommen)
        LegeBallAuf(strobo, Pixelwerte(bild(i)), grund, punkte.value(i), radius);
    return Ausgabebild(strobo);
}
