// SPDX-License-Identifier: GPL-3.0-or-later
// The frames of a filmed throw: the marked stretch, every n-th frame of it, the times of a
// slow-motion film, and the strobe picture made from the frames' pixels.
#pragma once

#include <QList>
#include <QPointF>
#include <cstdint>

// The first and the last frame of the throw, 0-based, both inside.
struct Filmstrecke {
    int anfang = 0;
    int ende = 0;
    bool operator==(const Filmstrecke&) const = default;
    int laenge() const { return ende - anfang + 1; }
    bool enthaelt(int i) const { return i >= anfang && i <= ende; }
};

// `i` as the first frame; an end before it follows it there.
Filmstrecke MitAnfang(Filmstrecke strecke, int i);
// `i` as the last frame; a start after it follows it there.
Filmstrecke MitEnde(Filmstrecke strecke, int i);

// A time of the film as it was filmed: a slow-motion film plays `faktor` times slower.
inline double Aufnahmezeit(double filmzeit, int faktor)
{
    return faktor > 0 ? filmzeit / faktor : filmzeit;
}

// The time between two taken frames for every `n`-th frame of the stretch, as filmed: n times
// the stretch's mean frame interval. 0 for a stretch of one frame.
double Bildabstand(const QList<double>& zeiten, Filmstrecke strecke, int faktor, int n);
// The n whose interval lies nearest to `ziel` seconds, from 1 to the stretch's length.
int NaechstesN(const QList<double>& zeiten, Filmstrecke strecke, int faktor, double ziel = 0.1);
// Every n-th frame of the stretch, counted from its first.
QList<int> JedesNte(Filmstrecke strecke, int n);
// Up to `hoechstens` frames spread evenly over the stretch, its first and last among them:
// what the still background is made of.
QList<int> Verteilt(Filmstrecke strecke, int hoechstens);

// Pixels as 0xAARRGGBB, row by row, every frame of one size.
using Pixel = std::uint32_t;
struct Pixelbild {
    int breite = 0;
    int hoehe = 0;
    QList<Pixel> pixel;
};

// The still background: each pixel's median, channel by channel, over the frames; what moves
// through it, like the ball, is in few of them and drops out.
Pixelbild Hintergrund(const QList<Pixelbild>& bilder);
// How much a channel must differ from the background for a pixel to be the ball's.
inline constexpr int Ballschwelle = 40;
// Lays over `bild` the pixels of `aufnahme` near `ball` (closer than `radius` pixels) that
// differ from `hintergrund`: the ball as one flash of a long exposure shows it.
void LegeBallAuf(Pixelbild& bild, const Pixelbild& aufnahme, const Pixelbild& hintergrund,
                 QPointF ball, double radius);
// The radius around a clicked ball that its pixels are looked for in.
double Ballradius(int breite, int hoehe);
