// SPDX-License-Identifier: GPL-3.0-or-later
// The layers of additions, painted by the picture over its canvas in each of its paints, so
// they stand above every mark the picture gains and stay when it is cleared. Painted by the
// picture itself rather than by a sheet over it: a run's tick repaints small parts of the
// picture, and a sheet would be repainted with each.
#pragma once

#include "hilfsmittel/schichtzeichner.h"

#include <QImage>
#include <QObject>
#include <QRegion>
#include <functional>
#include <vector>

class Bildfeld;
class QPainter;

class Schichtflaeche : public QObject
{
    Q_OBJECT
public:
    // Paints over `bild`, which owns it and whose world window `welt` gives at each paint.
    Schichtflaeche(Bildfeld& bild, std::function<TWeltfenster()> welt);

    void SetzeSchichten(std::vector<Bildschicht> schichten);

private:
    void Male(QPainter& maler, const QRegion& bereich);

    Bildfeld& m_feld;
    std::function<TWeltfenster()> m_welt;
    std::vector<Bildschicht> m_schichten;
    // The layers drawn once for this world window and size: a run repaints small parts of
    // the picture many times a second.
    QImage m_bild;
    TWeltfenster m_gemalt{};
    // The tiles of m_bild that show anything, in the picture's coordinates: a tick's small
    // repaint away from them paints nothing.
    QRegion m_inhalt;
};
