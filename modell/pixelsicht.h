// SPDX-License-Identifier: GPL-3.0-or-later
// The strobe picture's steps on pixels the caller holds, such as a decoded frame's, so that
// a large film's frames are not copied once more on their way into it.
#pragma once

#include "modell/filmstrecke.h"

#include <QList>
#include <QPointF>

// Pixels the caller holds, row by row without gaps.
struct Pixelsicht {
    int breite = 0;
    int hoehe = 0;
    const Pixel* pixel = nullptr;
};

// Hintergrund's median of `bilder`, all of one size, written to `ziel` (as many pixels as one
// of them); false, with nothing written, when they are none or differ in size.
bool HintergrundIn(const QList<Pixelsicht>& bilder, Pixel* ziel);
// LegeBallAuf on `bild`, of the size of `aufnahme` and `hintergrund`; nothing when they differ.
void LegeBallAuf(Pixel* bild, Pixelsicht aufnahme, Pixelsicht hintergrund, QPointF ball,
                 double radius);
