// SPDX-License-Identifier: GPL-3.0-or-later
// A magnifier beside the mouse pointer while a click on a photo or a film's frame is awaited:
// the source image's own pixels four times enlarged, unsmoothed, with a cross on the spot the
// click takes. A widget of its own, so no picture that leaves the program shows it.
#pragma once

#include <QImage>
#include <QPointF>
#include <QRect>
#include <QWidget>

class Lupe final : public QWidget
{
public:
    // Widget pixels per source pixel.
    static constexpr int vergroesserung = 4;
    // Its side; odd, so the spot is the centre of the middle pixel.
    static constexpr int seite = 161;
    // The middle pixel's column and row, where the cross stands.
    static constexpr int mitte = seite / 2;
    // The cross leaves the spot itself and this many pixels around it free.
    static constexpr int luecke = 3;

    explicit Lupe(QWidget* eltern);

    // Shows `quelle` around `punkt` (source pixels, a pixel's centre at +0.5), placed beside
    // `zeiger` and inside `bereich`, both in the parent's coordinates.
    void Zeige(const QImage& quelle, QPointF punkt, QPoint zeiger, const QRect& bereich);

    // Where the magnifier stands for a pointer at `zeiger` inside `bereich`: below right of
    // it, or on the side where there is room.
    static QPoint Ecke(QPoint zeiger, const QRect& bereich);

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QImage m_bild;
};
