// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/scheibe.h"

#include "modell/geraetepixel.h"

#include <QPainter>
#include <algorithm>

Scheibe::Scheibe(QColor fuellung, QWidget* eltern)
    : QWidget(eltern)
    , m_fuellung(fuellung)
{
    // The corners outside the circle show what lies beneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Scheibe::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    // The outline one pixel of the picture wide, whatever the screen's ratio.
    const double versatz = Strichversatz(devicePixelRatioF());
    maler.translate(versatz, versatz);
    maler.setPen(QPen(Qt::black, 1));
    maler.setBrush(m_fuellung);
    const int d = std::min(width(), height());
    maler.drawEllipse(QRect(0, 0, d - 1, d - 1));
}
