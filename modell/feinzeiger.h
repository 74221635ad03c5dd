// SPDX-License-Identifier: GPL-3.0-or-later
// Placing a click more finely than the mouse: while the button is held, the spot taken moves
// at a fraction of the mouse's speed from where the button went down.
#pragma once

#include <QPointF>
#include <QSizeF>

// The mouse moves this many times as far as the spot it places.
inline constexpr double feinteilung = 4;

// The spot for a press at `druck` after the mouse moved by `verschiebung`, both in the units
// of the picture clicked on (such as photo pixels), kept on the picture from (0, 0) to `flaeche`.
QPointF Feinpunkt(QPointF druck, QPointF verschiebung, QSizeF flaeche);
