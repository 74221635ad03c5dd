// SPDX-License-Identifier: GPL-3.0-or-later
// The picture as vector graphics for paper: world centimetres mapped onto a rectangle of the
// painter's device, everything clipped to it by hand (SVG output ignores clipping), in colours
// that show on white paper.
#pragma once

#include "hilfsmittel/schichtzeichner.h"
#include "hilfsmittel/weltfenster.h"
#include "hilfsmittel/zeichner.h"

#include <QPointF>
#include <QRectF>
#include <optional>
#include <utility>

class QPainter;
class QPen;

class Vektorzeichner : public Zeichner, public Schichtzeichner
{
public:
    // `welt` maps onto `ziel`, in device units of which `proMm` make a millimetre.
    Vektorzeichner(QPainter& maler, const TWeltfenster& welt, const QRectF& ziel, double proMm);

    QPointF Punkt(double x, double y) const;
    bool Innen(float x, float y) const;

    void Linie(Strich art, float x1, float y1, float x2, float y2) override;
    void Marke(float x, float y) override;
    void Richtungszeiger(int grad) override;
    // In the painter's font on a white box, kept inside the picture, also where the paper's type
    // is larger than the screen's.
    void Text(const QString& text, float x, float y) override;
    // Paper shows no moving discs.
    void Ring(float x, float y) override;
    // As on the screen, a screen pixel taken as a tenth of a mark; each a path of its own.
    void Pfeil(Pfeilart art, float x1, float y1, float x2, float y2) override;
    void Scheibe(int, float, float) override {}
    // A measured point's cross as wide as a mark, and the path through the points.
    void Kreuz(double x, double y) override;
    void Bahn(const QList<QPointF>& punkte) override;
    void Kurve(const QList<QPointF>& punkte) override;
    void Kaestchen(double x, double y) override;

    // From now on the connecting lines and the grid in the strong colours, `breiter` device
    // units wider: one picture pixel.
    void Kraeftig(double breiter) { m_kraeftig = breiter; }
    // A kept throw's marks and lines, as wide as the black ones.
    void Farbmarke(double x, double y, QRgb farbe) override;
    void Farbring(double x, double y, QRgb farbe) override;
    void Linienzug(const QList<QPointF>& punkte, QRgb farbe, bool gestrichelt) override;
    void Aufschrift(const QString& text, double x, double y, QRgb farbe) override;

    // Diameter of a mark on paper.
    static constexpr double markeMm = 2.0;
    // Side of the open square of an apex or a landing.
    static constexpr double kaestchenMm = 1.4;

private:
    std::optional<std::pair<QPointF, QPointF>> Schnitt(double x1, double y1, double x2,
                                                       double y2) const;
    void Strecke(const QPen& stift, double x1, double y1, double x2, double y2);

    QPainter& m_maler;
    TWeltfenster m_welt;
    QRectF m_ziel;
    double m_proMm;
    std::optional<double> m_kraeftig;
};
