// SPDX-License-Identifier: GPL-3.0-or-later
// The shape of an arrow, in whatever units it is drawn in: where its shaft ends and the corners
// of its head, so the screen and paper draw the same arrow.
#pragma once

#include <QPointF>
#include <array>
#include <optional>

struct Pfeilform {
    // Where the shaft ends: the middle of the head's base, or the tip where there is no head.
    QPointF schaftende;
    // The tip, then the two corners of the base.
    std::optional<std::array<QPointF, 3>> kopf;
};

// An arrow from `von` to `bis` with a head `laenge` long and `breite` wide at its base. On an
// arrow shorter than three heads the head shrinks to a third of it; on one shorter than a head
// it is left off, and the arrow is a line.
Pfeilform PfeilformFuer(QPointF von, QPointF bis, double laenge, double breite);
