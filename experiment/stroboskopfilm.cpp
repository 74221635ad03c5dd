// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/stroboskopfilm.h"

#include "modell/pixelsicht.h"

#include <algorithm>

namespace {

// The frame's own pixels where it has them as 32 bits already, as decoded frames do.
Pixelsicht Sicht(const QImage& rgb)
{
    if (rgb.format() != QImage::Format_RGB32 ||
        rgb.bytesPerLine() != qsizetype(rgb.width()) * qsizetype(sizeof(Pixel)))
        return {};
    return {rgb.width(), rgb.height(), reinterpret_cast<const Pixel*>(rgb.constBits())};
}

// Frames for the background: a median of more frames costs memory, not accuracy. At most
// 160 MB of frames, but three at least, whatever their size.
int Hintergrundbilder(QSize bild)
{
    const qint64 pixel = std::max<qint64>(1, qint64(bild.width()) * bild.height());
    return int(std::clamp<qint64>(qint64(40'000'000) / pixel, 3, 9));
}

} // namespace

QImage Stroboskopbild(const std::function<QImage(int)>& bild, Filmstrecke strecke,
                      const QList<int>& genommen, const QMap<int, QPointF>& punkte)
{
    const QSize groesse = bild(strecke.anfang).size();
    if (groesse.isEmpty())
        return {};
    // The frames are read in place, and the background is written into the first of them
    // (each pixel's median is taken before it is written): the picture is the only new frame.
    QList<QImage> grundbilder;
    for (int i : Verteilt(strecke, Hintergrundbilder(groesse)))
        grundbilder.append(bild(i).convertToFormat(QImage::Format_RGB32));
    if (grundbilder.isEmpty() || grundbilder.first().size() != groesse)
        return {};
    // Its own copy first, where the cache or the window still shows it.
    auto* ziel = reinterpret_cast<Pixel*>(grundbilder.first().bits());
    QList<Pixelsicht> sichten;
    for (const QImage& b : grundbilder)
        sichten.append(Sicht(b));
    if (!ziel || !HintergrundIn(sichten, ziel))
        return {};
    QImage grund = std::move(grundbilder.first());
    grundbilder.clear();
    sichten.clear();
    QImage strobo = grund.copy();
    if (strobo.isNull())
        return {};
    const double radius = Ballradius(groesse.width(), groesse.height());
    for (int i : genommen) {
        const QImage aufnahme = bild(i).convertToFormat(QImage::Format_RGB32);
        LegeBallAuf(reinterpret_cast<Pixel*>(strobo.bits()), Sicht(aufnahme), Sicht(grund),
                    punkte.value(i), radius);
    }
    return strobo;
}
