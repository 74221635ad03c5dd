// SPDX-License-Identifier: GPL-3.0-or-later
// A bitmap canvas that keeps pen, brush and pen position between calls, as the drawing
// routines expect: they set a colour or mode once and draw many lines with it. It is drawn on in
// picture pixels and holds the screen's device pixels: each picture pixel is `faktor` of them
// wide, and a one-pixel line is as wide as a picture pixel.
#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <functional>

class Leinwand
{
public:
    enum class Stiftmodus {
        Kopieren, // the pen colour replaces the pixel
        NichtXor  // the pixel becomes NOT(pen XOR pixel): a black pen inverts, twice restores
    };

    // A white canvas of the given size in picture pixels, for a screen of `faktor` device
    // pixels per picture pixel.
    explicit Leinwand(QSize groesse, double faktor = 1);

    // In device pixels, carrying its device pixel ratio.
    const QImage& bild() const { return m_bild; }
    QSize groesse() const { return m_groesse; }
    double faktor() const { return m_bild.devicePixelRatio(); }
    // The device pixel's colour.
    QColor pixel(int x, int y) const { return m_bild.pixelColor(x, y); }

    QColor stiftfarbe = Qt::black;
    Stiftmodus stiftmodus = Stiftmodus::Kopieren;
    QColor pinselfarbe = Qt::white;
    Qt::BrushStyle pinselstil = Qt::SolidPattern;

    QPoint stiftposition() const { return m_position; }
    void GeheZu(int x, int y);
    // Draws from the pen position up to, but not including, the end point; the pen moves there.
    void LinieZu(int x, int y);
    // The ellipse inside the box from (x1, y1) up to, not including, (x2, y2), outlined with
    // the pen and filled with the brush.
    void Ellipse(int x1, int y1, int x2, int y2);
    // Fills the box from (x1, y1) up to, not including, (x2, y2) with the brush, no outline.
    void FuelleRechteck(int x1, int y1, int x2, int y2);
    // An arrow from `von` with its tip on `bis`, in `farbe` whatever the pen: its shaft `breite`
    // pixels wide, its head filled, as PfeilformFuer shapes it.
    void Pfeil(QPoint von, QPoint bis, const QColor& farbe, int breite, double kopflaenge,
               double kopfbreite);

    // Puts a picture of the canvas's device size back, as a copy of `bild()` once was.
    void Zurueck(const QImage& bild);

    // Told about every area that changed, so a widget can repaint just that.
    std::function<void(const QRect&)> geaendert;

private:
    void Melde(const QRect& bereich);
    // The device pixels of a picture pixel.
    QRect Geraeteblock(QPoint p) const;

    QImage m_bild;
    QSize m_groesse;
    QPoint m_position;
};
