// SPDX-License-Identifier: GPL-3.0-or-later
// Where a worksheet's numbers stand: each beside its mark, away from the path, clear of every
// other number and every mark, with fewer numbered marks where they would crowd.
#pragma once

#include "modell/blattmarken.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <functional>
#include <vector>

struct Blattnummer {
    Blattmarke marke; // numbered from 1
    QRectF kasten;    // where its number stands, on paper
};

struct Nummernfeld {
    std::function<QPointF(float x, float y)> aufPapier; // a point of the world on paper
    std::vector<QPointF> marken; // the centre of every mark on the picture, on paper
    double radius = 0;           // of a mark
    double abstand = 0;          // between a mark and its number
    QRectF bild;                 // the picture on paper, which the numbers keep inside
};

// Every k-th mark of `innen` (the marks of one motion in time order), numbered anew, with
// k the smallest from `mindestschritt` on at which each number finds a place. A number sits
// on the outer side of the path's bend, else on the inner side; on a vertical path the
// rising marks' numbers go to the left and the falling ones' to the right, and to the other
// side only where the picture leaves no room. A number sticking out of the picture is moved
// back in along its mark.
// `groesse` measures a number's text. None when not even the first mark has room.
std::vector<Blattnummer> LegeNummern(const std::vector<Blattmarke>& innen, int mindestschritt,
                                     const Nummernfeld& feld,
                                     const std::function<QSizeF(int nummer)>& groesse);
