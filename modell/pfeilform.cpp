// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/pfeilform.h"

#include <QLineF>
#include <algorithm>

// Works out the head along the arrow's unit direction and its perpendicular.
Pfeilform PfeilformFuer(QPointF von, QPointF bis, double laenge, double breite)
{
    const QLineF strecke(von, bis);
    const double ganz = strecke.length();
    // Negated so that NaN also ends here; past it `ganz` is above 0 and can divide.
    if (!(ganz >= laenge) || !(laenge > 0))
        return {bis, std::nullopt};
    // Length 12 with head 6 gives 2/3: head 4, width scaled alike.
    const double anteil = std::min(1.0, ganz / 3 / laenge);
    const double kopf = laenge * anteil;
    const double halb = breite / 2 * anteil;
    const QPointF richtung = (bis - von) / ganz;
    const QPointF quer(-richtung.y(), richtung.x());
    const QPointF basis = bis - richtung * kopf;
    return {basis, std::array{bis, basis + quer * halb, basis - quer * halb}};
}
