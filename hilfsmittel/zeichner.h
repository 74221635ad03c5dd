// SPDX-License-Identifier: GPL-3.0-or-later
// What the picture's drawing rules draw with, in world centimetres: the screen's bitmap, or
// vector graphics for paper. Each says how a kind of line or a mark looks on it.
#pragma once

#include <QRgb>

class QString;

// The run's moving discs: the throw's, the fall's, the uniform motion's, the throw's in air.
inline constexpr int scheibenarten = 4;

// The velocity arrows' dark red and their parts' dark green, on the screen and on paper.
inline constexpr QRgb Pfeilfarbe = 0xffb00000;
inline constexpr QRgb Teilpfeilfarbe = 0xff006400;

class Zeichner
{
public:
    enum class Strich {
        Achse,     // axes and ground line
        Raster,    // the grid
        Verbindung // from a throw mark to the mark of the fall or the uniform motion
    };
    enum class Pfeilart {
        Geschwindigkeit, // a motion's velocity times the strobe interval
        Teil             // the horizontal or vertical part of one
    };

    virtual ~Zeichner() = default;

    virtual void Linie(Strich art, float x1, float y1, float x2, float y2) = 0;
    // A stroboscope mark centred on the point.
    virtual void Marke(float x, float y) = 0;
    // A mark of the throw with air resistance: a hollow ring of a mark's size.
    virtual void Ring(float x, float y) = 0;
    // An arrow from the first point with its tip on the second.
    virtual void Pfeil(Pfeilart art, float x1, float y1, float x2, float y2) = 0;
    // The direction indicator from the origin, `grad` degrees above the horizontal, reaching
    // past every edge of the picture.
    virtual void Richtungszeiger(int grad) = 0;
    // A label on the picture, its top-left corner at the point.
    virtual void Text(const QString& text, float x, float y) = 0;
    // A run's moving disc centred on the point: 0 the throw's, 1 the fall's, 2 the uniform
    // motion's, 3 the throw's with air resistance. It stands over the picture and leaves nothing in
    // it.
    virtual void Scheibe(int art, float x, float y) = 0;
};

// The picture on the screen, drawn through the world window.
Zeichner& Bildzeichner();
