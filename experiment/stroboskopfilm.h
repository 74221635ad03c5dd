// SPDX-License-Identifier: GPL-3.0-or-later
// The strobe picture of a film: the still background with the ball of each frame taken laid
// over it where it differs, as a long exposure with flashes would show it.
#pragma once

#include "modell/filmstrecke.h"

#include <QImage>
#include <QMap>
#include <QPointF>
#include <functional>

// From frames `bild(i)` of the stretch: the background from a few frames spread over it, the
// ball of each frame in `genommen` around its point in `punkte`. Null when a frame does not
// decode or the frames differ in size.
QImage Stroboskopbild(const std::function<QImage(int)>& bild, Filmstrecke strecke,
                      const QList<int>& genommen, const QMap<int, QPointF>& punkte);
