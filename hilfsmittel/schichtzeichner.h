// SPDX-License-Identifier: GPL-3.0-or-later
// What an addition shows over the picture's marks, in world centimetres: measured points and
// the paths through them. The screen, a copied picture, the animation and paper each draw it
// at their own scale.
#pragma once

#include "hilfsmittel/weltfenster.h"

#include <QColor>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QString>
#include <functional>

class QPainter;

class Schichtzeichner
{
public:
    virtual ~Schichtzeichner() = default;
    // A measured point: a red cross, 9 pixels across on the screen.
    virtual void Kreuz(double x, double y) = 0;
    // A thin red line through the points in their order.
    virtual void Bahn(const QList<QPointF>& punkte) = 0;
    // A motion's exact path: a thin dark grey line through the points, one pixel wide on the
    // screen.
    virtual void Kurve(const QList<QPointF>& punkte) = 0;
    // A small open square in the same grey centred on the point, 7 pixels across on the screen.
    virtual void Kaestchen(double x, double y) = 0;
    // A filled disc of a mark's size in `farbe`.
    virtual void Farbmarke(double x, double y, QRgb farbe) = 0;
    // A hollow ring of a mark's size in `farbe`.
    virtual void Farbring(double x, double y, QRgb farbe) = 0;
    // A line through the points one picture pixel wide in `farbe`, solid or dashed.
    virtual void Linienzug(const QList<QPointF>& punkte, QRgb farbe, bool gestrichelt) = 0;
    // A short text in `farbe`, centred just above the point.
    virtual void Aufschrift(const QString& text, double x, double y, QRgb farbe) = 0;
};

using Bildschicht = std::function<void(Schichtzeichner&)>;

// On a bitmap of the picture's pixels, mapped as the screen maps its marks.
class Pixelschicht : public Schichtzeichner
{
public:
    Pixelschicht(QPainter& maler, const TWeltfenster& welt, QSize groesse);
    void Kreuz(double x, double y) override;
    void Bahn(const QList<QPointF>& punkte) override;
    void Kurve(const QList<QPointF>& punkte) override;
    void Kaestchen(double x, double y) override;
    void Farbmarke(double x, double y, QRgb farbe) override;
    void Farbring(double x, double y, QRgb farbe) override;
    void Linienzug(const QList<QPointF>& punkte, QRgb farbe, bool gestrichelt) override;
    void Aufschrift(const QString& text, double x, double y, QRgb farbe) override;

private:
    void Kreis(double x, double y, QRgb farbe, bool gefuellt);

    QPoint Punkt(double x, double y) const;
    void Linienzug(const QList<QPointF>& punkte, QRgb farbe);

    QPainter& m_maler;
    TWeltfenster m_welt;
    QSize m_groesse;
};

// The red of measured points and their paths.
inline constexpr QRgb Messfarbe = 0xffd00000;
// The dark grey of the motions' exact paths.
inline constexpr QRgb Bahnfarbe = 0xff404040;
