// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/pixelsicht.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

// Takes the median of several pictures of one size as their background, and copies a ball from one
// picture onto another where it stands out from that background. Both entry points check the sizes
// and pointers of the pictures they read before they write. As the median is taken per place and
// colour channel, a ball that covers a place in fewer than half of the pictures leaves no trace
// there.
bool Gleich(Pixelsicht a, Pixelsicht b)
{
    return a.breite == b.breite && a.hoehe == b.hoehe && a.pixel && b.pixel;
}

bool Verschieden(Pixel a, Pixel b)
{
    // One channel off by more than Ballschwelle is enough; alpha is not compared.
    for (int schiebe : {16, 8, 0})
        if (std::abs(int((a >> schiebe) & 0xFF) - int((b >> schiebe) & 0xFF)) > Ballschwelle)
            return true;
    return false;
}

} // namespace

bool HintergrundIn(const QList<Pixelsicht>& bilder, Pixel* ziel)
{
    if (bilder.isEmpty() || !ziel)
        return false;
    for (const Pixelsicht& b : bilder)
        if (!Gleich(b, bilder.first()))
            return false;
    const qsizetype anzahl = qsizetype(bilder.first().breite) * bilder.first().hoehe;
    // For an even number this is the upper of the two middle values: of 4 pictures, index 2, the
    // third smallest.
    const qsizetype mitte = bilder.size() / 2;
    QList<int> werte(bilder.size());
    for (qsizetype p = 0; p < anzahl; ++p) {
        Pixel median = 0xFF000000u;
        for (int kanal = 0; kanal < 3; ++kanal) {
            const int schiebe = 16 - 8 * kanal;
            for (qsizetype b = 0; b < bilder.size(); ++b)
                werte[b] = int((bilder[b].pixel[p] >> schiebe) & 0xFF);
            std::nth_element(werte.begin(), werte.begin() + mitte, werte.end());
            median |= Pixel(werte[mitte]) << schiebe;
        }
        ziel[p] = median;
    }
    return true;
}

void LegeBallAuf(Pixel* bild, Pixelsicht aufnahme, Pixelsicht hintergrund, QPointF ball,
                 double radius)
{
    if (!bild || !Gleich(aufnahme, hintergrund))
        return;
    const int breite = aufnahme.breite;
    // Photo coordinates: a pixel's centre at +0.5.
    const int x0 = std::max(0, int(std::floor(ball.x() - radius)));
    // The box is clipped to the picture, so a ball partly outside reaches no pixel beyond it.
    const int x1 = std::min(breite - 1, int(std::ceil(ball.x() + radius)));
    const int y0 = std::max(0, int(std::floor(ball.y() - radius)));
    const int y1 = std::min(aufnahme.hoehe - 1, int(std::ceil(ball.y() + radius)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double dx = x + 0.5 - ball.x();
            const double dy = y + 0.5 - ball.y();
            if (dx * dx + dy * dy >= radius * radius)
                continue;
            const qsizetype p = qsizetype(y) * breite + x;
            if (Verschieden(aufnahme.pixel[p], hintergrund.pixel[p]))
                bild[p] = aufnahme.pixel[p];
        }
}
