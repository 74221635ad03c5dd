// SPDX-License-Identifier: GPL-3.0-or-later
// The screen's picture: its colours, and a direction indicator drawn by inversion, so drawing
// the old indicator again erases it.
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/leinwandzeichner.h"
#include "hilfsmittel/strichfarben.h"
#include "modell/abbildung.h"
#include "modell/bewegung.h"

#include <QWidget>
#include <cmath>
#include <cstdlib>

// Draws lines, markers, arrows and the direction indicator on a canvas, converting world
// coordinates to pixels through the world window. Bildzeichner() hands out one shared
// Bitmapzeichner, which builds a new Leinwandzeichner for each call from Zeichenziel and
// Weltfenster, so callers may keep it while these change. Zeichenziel.Bild must be set before
// anything is drawn. Discs are not painted: their corners are noted and the matching widgets moved
// there.
Leinwandzeichner::Leinwandzeichner(Leinwand& leinwand, const TWeltfenster& welt, QSize groesse,
                                   bool kraeftig)
    : m_leinwand(leinwand)
    , m_welt(welt)
    , m_groesse(groesse)
    , m_kraeftig(kraeftig)
{
}

int Leinwandzeichner::xBild(float x) const
{
    PruefeGrenzen(m_welt.Links, m_welt.Rechts);
    return WeltZuBild(x, m_welt.Links, m_welt.Rechts, m_groesse.width());
}

int Leinwandzeichner::yBild(float y) const
{
    PruefeGrenzen(m_welt.Oben, m_welt.Unten);
    return WeltZuBild(y, m_welt.Oben, m_welt.Unten, m_groesse.height());
}

void Leinwandzeichner::Linie(Strich art, float x1, float y1, float x2, float y2)
{
    // Kept and put back at the end, since grid and connecting lines change the pen's colour; an
    // axis is drawn in the caller's colour.
    const QColor farbe = m_leinwand.stiftfarbe;
    const bool kraeftig = m_kraeftig && art != Strich::Achse;
    if (art == Strich::Raster)
        m_leinwand.stiftfarbe = kraeftig ? QColor::fromRgba(kraeftigesRaster) : QColor(255, 255, 0);
    else if (art == Strich::Verbindung)
        m_leinwand.stiftfarbe = kraeftig ? QColor::fromRgba(kraeftigeVerbindung) : Qt::white;
    // Converted in a statement of its own: the order in which a call's arguments are evaluated is
    // unspecified, and this fixes y before x.
    const int y1Bild = yBild(y1);
    m_leinwand.GeheZu(xBild(x1), y1Bild);
    const QPoint von = m_leinwand.stiftposition();
    const int y2Bild = yBild(y2);
    m_leinwand.LinieZu(xBild(x2), y2Bild);
    if (kraeftig) {
        // One pixel wider: the same line again below a flat one, right of a steep one.
        const QPoint bis = m_leinwand.stiftposition();
        const QPoint d = bis - von;
        // From (10, 10) to (50, 20), d is (40, 10), so the second line runs from (10, 11) to (50,
        // 21). An exact diagonal counts as flat.
        const QPoint neben = std::abs(d.x()) >= std::abs(d.y()) ? QPoint(0, 1) : QPoint(1, 0);
        m_leinwand.GeheZu(von.x() + neben.x(), von.y() + neben.y());
        m_leinwand.LinieZu(bis.x() + neben.x(), bis.y() + neben.y());
        // The pen returns to the end of the first line, where it also rests after a thin one.
        m_leinwand.GeheZu(bis.x(), bis.y());
    }
    m_leinwand.stiftfarbe = farbe;
}

void Leinwandzeichner::Marke(float x, float y)
{
    m_leinwand.pinselfarbe = Qt::black;
    const int spalte = xBild(x);
    const int zeile = yBild(y);
    m_leinwand.Ellipse(spalte - 5, zeile - 5, spalte + 5, zeile + 5);
}

void Leinwandzeichner::Pfeil(Pfeilart art, float x1, float y1, float x2, float y2)
{
    const QPoint von(xBild(x1), yBild(y1));
    const QPoint bis(xBild(x2), yBild(y2));
    if (art == Pfeilart::Geschwindigkeit)
        m_leinwand.Pfeil(von, bis, QColor::fromRgb(Pfeilfarbe), 2, 9, 7);
    else
        m_leinwand.Pfeil(von, bis, QColor::fromRgb(Teilpfeilfarbe), 1, 7, 5);
}

void Leinwandzeichner::Ring(float x, float y)
{
    const Qt::BrushStyle stil = m_leinwand.pinselstil;
    // Without a brush only the outline is drawn, in the same box as Marke's. The style must be put
    // back, as Marke sets only the colour and would otherwise draw hollow too.
    m_leinwand.pinselstil = Qt::NoBrush;
    const int spalte = xBild(x);
    const int zeile = yBild(y);
    m_leinwand.Ellipse(spalte - 5, zeile - 5, spalte + 5, zeile + 5);
    m_leinwand.pinselstil = stil;
}

// 1000 pixels long from the origin, so it reaches past every edge.
void Leinwandzeichner::Richtungszeiger(int grad)
{
    const long double a = Bogenmass(grad);
    const int x0 = xBild(0);
    const int y0 = yBild(0);
    const Leinwand::Stiftmodus modus = m_leinwand.stiftmodus;
    // Erasing needs the same angle, world window and size as drawing, or other pixels are
    // inverted. The old mode is restored below so that later lines paint normally.
    m_leinwand.stiftmodus = Leinwand::Stiftmodus::NichtXor;
    m_leinwand.GeheZu(x0, y0);
    // Rows grow downwards, so the sine is subtracted: 90 degrees ends at (x0, y0 - 1000), straight
    // up.
    m_leinwand.LinieZu(x0 + static_cast<int>(RundeGerade(double(1000 * std::cos(a)))),
                       y0 - static_cast<int>(RundeGerade(double(1000 * std::sin(a)))));
    m_leinwand.stiftmodus = modus;
}

void Leinwandzeichner::Scheibe(int art, float x, float y)
{
    // Notes the top left corner, 4 pixels left of and above the centre: a centre at (100, 60)
    // gives (96, 56). An `art` outside the array is ignored.
    if (art >= 0 && art < int(m_scheiben.size()))
        m_scheiben[std::size_t(art)] = QPoint(xBild(x) - 4, yBild(y) - 4);
}

namespace {

// The window's picture and world window as they stand at each call.
class Bitmapzeichner : public Zeichner
{
public:
    void Linie(Strich art, float x1, float y1, float x2, float y2) override
    {
        Jetzt().Linie(art, x1, y1, x2, y2);
    }
    void Marke(float x, float y) override { Jetzt().Marke(x, y); }
    void Ring(float x, float y) override { Jetzt().Ring(x, y); }
    void Pfeil(Pfeilart art, float x1, float y1, float x2, float y2) override
    {
        Jetzt().Pfeil(art, x1, y1, x2, y2);
    }
    void Richtungszeiger(int grad) override { Jetzt().Richtungszeiger(grad); }
    void Text(const QString&, float, float) override {}
    // The screen's discs are widgets of their own over the picture.
    void Scheibe(int art, float x, float y) override
    {
        // Held in a variable because the corner is noted in this very object; another Jetzt()
        // would start without it.
        Leinwandzeichner zeichner = Jetzt();
        zeichner.Scheibe(art, x, y);
        const auto& ecke = zeichner.Scheibenecken()[std::size_t(art)];
        // A disc without a widget, or without a noted corner, is left alone.
        if (QWidget* scheibe = Zeichenziel.Scheiben[std::size_t(art)]; scheibe && ecke)
            scheibe->move(*ecke);
    }

private:
    static Leinwandzeichner Jetzt()
    {
        Bildfeld& bild = *Zeichenziel.Bild;
        // The size is the widget's, in logical pixels, not the canvas's device pixels.
        return {bild.leinwand(), Weltfenster, bild.size(), Zeichenziel.Kraeftig};
    }
};

} // namespace

Zeichner& Bildzeichner()
{
    // Built at the first call; it holds no state of its own, so nothing needs refreshing when the
    // picture changes.
    static Bitmapzeichner zeichner;
    return zeichner;
}
