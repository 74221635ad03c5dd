// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's drawing rules on any canvas, through a world window of its own: the screen's
// picture draws through it, and so does a run replayed off the screen.
#pragma once

#include "hilfsmittel/leinwand.h"
#include "hilfsmittel/weltfenster.h"
#include "hilfsmittel/zeichner.h"

#include <QPoint>
#include <QSize>
#include <array>
#include <optional>

class Leinwandzeichner : public Zeichner
{
public:
    // `groesse` is the picture's size in pixels, which the world window spans; `kraeftig`
    // draws the connecting lines and the grid in the strong colours.
    Leinwandzeichner(Leinwand& leinwand, const TWeltfenster& welt, QSize groesse,
                     bool kraeftig = false);

    void Linie(Strich art, float x1, float y1, float x2, float y2) override;
    void Marke(float x, float y) override;
    void Ring(float x, float y) override;
    // Dark red and a pixel wider than a mark's outline; a part dark green and one pixel wide.
    void Pfeil(Pfeilart art, float x1, float y1, float x2, float y2) override;
    void Richtungszeiger(int grad) override;
    // The screen's labels are widgets over the picture: the bitmap holds none.
    void Text(const QString&, float, float) override {}
    // Remembered for whoever lays the discs over the canvas.
    void Scheibe(int art, float x, float y) override;

    // The top-left corner of each disc placed since this drawer was made.
    const std::array<std::optional<QPoint>, scheibenarten>& Scheibenecken() const
    {
        return m_scheiben;
    }

private:
    int xBild(float x) const;
    int yBild(float y) const;

    Leinwand& m_leinwand;
    TWeltfenster m_welt;
    QSize m_groesse;
    bool m_kraeftig;
    std::array<std::optional<QPoint>, scheibenarten> m_scheiben;
};
