// SPDX-License-Identifier: GPL-3.0-or-later
// The picture control: a fixed-size widget that owns a canvas of its own size, at the device
// pixels of the screen it opens on, and shows it.
#pragma once

#include "hilfsmittel/leinwand.h"

#include <QWidget>
#include <functional>

class QMouseEvent;
class QPainter;
class QRegion;

class Bildfeld : public QWidget
{
    Q_OBJECT
public:
    Bildfeld(QSize groesse, QWidget* eltern);

    Leinwand& leinwand() { return m_leinwand; }
    const Leinwand& leinwand() const { return m_leinwand; }

    // Asked first with each press, release and move of the mouse over the picture, before the
    // picture's own handling; true when it took the event. Empty: none.
    using Mausvorrang = std::function<bool(const QMouseEvent& maus)>;
    void setzeMausvorrang(Mausvorrang vorrang) { m_mausvorrang = std::move(vorrang); }

    // Paints over the canvas in each of the picture's paints, clipped to `bereich`, the part
    // being painted. Empty: nothing.
    using Ueberzeichnung = std::function<void(QPainter& maler, const QRegion& bereich)>;
    void setzeUeberzeichnung(Ueberzeichnung zeichnung) { m_ueberzeichnung = std::move(zeichnung); }

Q_SIGNALS:
    // Every mouse move over the picture, with or without buttons held; while a button is held
    // the moves keep coming from outside the picture too (the press grabs the mouse).
    void mausBewegt(Qt::MouseButtons knoepfe, Qt::KeyboardModifiers tasten, int x, int y);

protected:
    bool event(QEvent* ereignis) override;
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;

private:
    Leinwand m_leinwand;
    Mausvorrang m_mausvorrang;
    Ueberzeichnung m_ueberzeichnung;
};

// The picture pixel a mouse position lies in; on a scaled screen positions carry fractions.
QPoint Bildpixel(QPointF position);
