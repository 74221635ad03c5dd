// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/bildfeld.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

Bildfeld::Bildfeld(QSize groesse, QWidget* eltern)
    : QWidget(eltern)
    , m_leinwand(groesse)
{
    setFixedSize(groesse);
    setMouseTracking(true);
    // Every pixel is ours; Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_leinwand.geaendert = [this](const QRect& bereich) { update(bereich); };
}

void Bildfeld::paintEvent(QPaintEvent* ereignis)
{
    QPainter maler(this);
    const QRect bereich = ereignis->rect();
    maler.drawImage(bereich, m_leinwand.bild(), bereich);
}

void Bildfeld::mouseMoveEvent(QMouseEvent* ereignis)
{
    const QPointF p = ereignis->position();
    Q_EMIT mausBewegt(ereignis->buttons(), ereignis->modifiers(),
                      static_cast<int>(std::floor(p.x())), static_cast<int>(std::floor(p.y())));
}
