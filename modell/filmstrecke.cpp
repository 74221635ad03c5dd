// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/filmstrecke.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>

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
    if (strecke.anfang < 0 || strecke.ende >= zeiten.size() || strecke.laenge() < 2)
        return 0;
    const double mittel = (zeiten[strecke.ende] - zeiten[strecke.anfang]) / (strecke.laenge() - 1);
    return Aufnahmezeit(mittel * n, faktor);
}

int NaechstesN(const QList<double>& zeiten, Filmstrecke strecke, int faktor, double ziel)
{
    const double einzeln = Bildabstand(zeiten, strecke, faktor, 1);
    if (einzeln <= 0)
        return 1;
    return std::clamp(int(std::lround(ziel / einzeln)), 1, std::max(1, strecke.laenge() - 1));
}

QList<int> JedesNte(Filmstrecke strecke, int n)
{
    QList<int> bilder;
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
    if (anzahl == 1)
        return {strecke.anfang};
    for (int k = 0; k < anzahl; ++k)
        bilder.append(strecke.anfang +
                      int(std::lround(double(k) * (strecke.laenge() - 1) / (anzahl - 1))));
    return bilder;
}

Pixelbild Hintergrund(const QList<Pixelbild>& bilder)
{
    if (bilder.isEmpty())
        return {};
    Pixelbild grund{bilder.first().breite, bilder.first().hoehe, {}};
    const qsizetype anzahl = qsizetype(grund.breite) * grund.hoehe;
    for (const Pixelbild& b : bilder)
        if (b.breite != grund.breite || b.hoehe != grund.hoehe || b.pixel.size() != anzahl)
            return {};
    grund.pixel.resize(anzahl);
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
        grund.pixel[p] = median;
    }
    return grund;
}

namespace {

bool Verschieden(Pixel a, Pixel b)
{
    for (int schiebe : {16, 8, 0})
        if (std::abs(int((a >> schiebe) & 0xFF) - int((b >> schiebe) & 0xFF)) > Ballschwelle)
            return true;
    return false;
}

} // namespace

void LegeBallAuf(Pixelbild& bild, const Pixelbild& aufnahme, const Pixelbild& hintergrund,
                 QPointF ball, double radius)
{
    for (const Pixelbild* b : {&aufnahme, &hintergrund})
        if (b->breite != bild.breite || b->hoehe != bild.hoehe ||
            b->pixel.size() != bild.pixel.size())
            return;
    // Photo coordinates: a pixel's centre at +0.5.
    const int x0 = std::max(0, int(std::floor(ball.x() - radius)));
    const int x1 = std::min(bild.breite - 1, int(std::ceil(ball.x() + radius)));
    const int y0 = std::max(0, int(std::floor(ball.y() - radius)));
    const int y1 = std::min(bild.hoehe - 1, int(std::ceil(ball.y() + radius)));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            const double dx = x + 0.5 - ball.x();
            const double dy = y + 0.5 - ball.y();
            if (dx * dx + dy * dy >= radius * radius)
                continue;
            const qsizetype p = qsizetype(y) * bild.breite + x;
            if (Verschieden(aufnahme.pixel[p], hintergrund.pixel[p]))
                bild.pixel[p] = aufnahme.pixel[p];
        }
}

double Ballradius(int breite, int hoehe)
{
    return std::max(4.0, std::max(breite, hoehe) / 12.0);
}
