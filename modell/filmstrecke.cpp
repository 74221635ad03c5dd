// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/filmstrecke.h"

#include "modell/pixelsicht.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

// Picks frames out of a marked stretch and combines their pixels into one picture. The stretch's
// ends index the list of times, whose mean interval gives both the spacing for an n and the n for
// a wanted spacing. The picture functions check sizes, wrap each Pixelbild in a view of its pixels
// and leave the per-pixel work to functions that take such views.
Filmstrecke MitAnfang(Filmstrecke strecke, int i)
{
    return {i, std::max(strecke.ende, i)};
}

Filmstrecke MitEnde(Filmstrecke strecke, int i)
{
    return {std::min(strecke.anfang, i), i};
}

double Bildabstand(const QList<double>& zeiten, Filmstrecke strecke, int faktor, int n)
{
    // Keeps both indices inside the list and the divisor below from being 0.
    if (strecke.anfang < 0 || strecke.ende >= zeiten.size() || strecke.laenge() < 2)
        return 0;
    // Five frames span four intervals: from 1.0 s to 1.2 s the mean is 0.05 s, and with n = 2 and
    // faktor 4 the result is 0.025 s.
    const double mittel = (zeiten[strecke.ende] - zeiten[strecke.anfang]) / (strecke.laenge() - 1);
    return Aufnahmezeit(mittel * n, faktor);
}

int NaechstesN(const QList<double>& zeiten, Filmstrecke strecke, int faktor, double ziel)
{
    const double einzeln = Bildabstand(zeiten, strecke, faktor, 1);
    if (einzeln <= 0)
        return 1;
    // The upper bound lets JedesNte still reach a second frame, the stretch's last.
    return std::clamp(int(std::lround(ziel / einzeln)), 1, std::max(1, strecke.laenge() - 1));
}

QList<int> JedesNte(Filmstrecke strecke, int n)
{
    QList<int> bilder;
    // With n = 0 the loop below would never end.
    if (n < 1)
        return bilder;
    for (int i = strecke.anfang; i <= strecke.ende; i += n)
        bilder.append(i);
    return bilder;
}

QList<int> Verteilt(Filmstrecke strecke, int hoechstens)
{
    const int anzahl = std::min(strecke.laenge(), hoechstens);
    QList<int> bilder;
    if (anzahl < 1)
        return bilder;
    // The spacing below divides by anzahl - 1.
    if (anzahl == 1)
        return {strecke.anfang};
    // Ten frames from 0 with anzahl 4 give 0, 3, 6, 9. As anzahl is at most the length, steps are
    // at least 1 and no frame comes twice.
    for (int k = 0; k < anzahl; ++k)
        bilder.append(strecke.anfang +
                      int(std::lround(double(k) * (strecke.laenge() - 1) / (anzahl - 1))));
    return bilder;
}

namespace {

Pixelsicht Sicht(const Pixelbild& b)
{
    // A view that claims more pixels than the list holds would be read past its end, so a mismatch
    // gives an empty one.
    if (b.pixel.size() != qsizetype(b.breite) * b.hoehe)
        return {};
    return {b.breite, b.hoehe, b.pixel.constData()};
}

} // namespace

Pixelbild Hintergrund(const QList<Pixelbild>& bilder)
{
    QList<Pixelsicht> sichten;
    for (const Pixelbild& b : bilder)
        sichten.append(Sicht(b));
    if (sichten.isEmpty())
        return {};
    // The first frame sets the size of the result.
    Pixelbild grund{bilder.first().breite, bilder.first().hoehe, {}};
    grund.pixel.resize(qsizetype(grund.breite) * grund.hoehe);
    if (!HintergrundIn(sichten, grund.pixel.data()))
        return {};
    return grund;
}

void LegeBallAuf(Pixelbild& bild, const Pixelbild& aufnahme, const Pixelbild& hintergrund,
                 QPointF ball, double radius)
{
    // The ball is written into `bild` at positions of `aufnahme`, so both must match in size.
    if (bild.breite != aufnahme.breite || bild.hoehe != aufnahme.hoehe ||
        bild.pixel.size() != aufnahme.pixel.size())
        return;
    LegeBallAuf(bild.pixel.data(), Sicht(aufnahme), Sicht(hintergrund), ball, radius);
}

double Ballradius(int breite, int hoehe)
{
    // A frame of 1920 × 1080 gives 160; the floor of 4 takes over once the longer side is under
    // 48.
    return std::max(4.0, std::max(breite, hoehe) / 12.0);
}
