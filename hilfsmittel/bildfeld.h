// SPDX-License-Identifier: GPL-3.0-or-later
// The picture control: a fixed-size widget that owns a canvas of its own size, at the device
// pixels of the screen it opens on, and shows it.
#pragma once

#include "hilfsmittel/leinwand.h"

#include <QWidget>

class Bildfeld : public QWidget
{
    Q_OBJECT
public:
    Bildfeld(QSize groesse, QWidget* eltern);

    Leinwand& leinwand() { return m_leinwand; }
    const Leinwand& leinwand() const { return m_leinwand; }

Q_SIGNALS:
    // Every mouse move over the picture, with or without buttons held; while a button is held
    // the moves keep coming from outside the picture too (the press grabs the mouse).
    void mausBewegt(Qt::MouseButtons knoepfe, Qt::KeyboardModifiers tasten, int x, int y);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    void mousePressEvent(QMouseEvent* ereignis) override;
    void mouseMoveEvent(QMouseEvent* ereignis) override;

private:
    Leinwand m_leinwand;
};

// The picture pixel a mouse position lies in; on a scaled screen positions carry fractions.
QPoint Bildpixel(QPointF position);
