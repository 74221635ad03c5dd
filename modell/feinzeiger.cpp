// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/feinzeiger.h"

#include <algorithm>

// Adds a quarter of the mouse's travel to the press point, so 8 pixels of travel give 2.
QPointF Feinpunkt(QPointF druck, QPointF verschiebung, QSizeF flaeche)
{
    const QPointF p = druck + verschiebung / feinteilung;
    // A default QSizeF is -1 by -1; without the max, clamp's upper bound would lie below its
    // lower.
    return {std::clamp(p.x(), 0.0, std::max(0.0, flaeche.width())),
            std::clamp(p.y(), 0.0, std::max(0.0, flaeche.height()))};
}
