// SPDX-License-Identifier: GPL-3.0-or-later
#include "hilfsmittel/bildfeld.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

namespace {

// To screen readers the picture is an image, not an unnamed pane.
QAccessibleInterface* AlsBild(const QString& klasse, QObject* objekt)
{
    if (klasse == QLatin1String("Bildfeld") && objekt && objekt->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Graphic);
    return nullptr;
}

} // namespace

Bildfeld::Bildfeld(QSize groesse, QWidget* eltern)
    : QWidget(eltern)
    , m_leinwand(groesse, eltern ? eltern->devicePixelRatioF() : qApp->devicePixelRatio())
{
    // Before anything asks for the picture's interface, which is then kept.
    static const bool angemeldet = [] {
        QAccessible::installFactory(AlsBild);
        return true;
    }();
    Q_UNUSED(angemeldet);
    setFixedSize(groesse);
    setMouseTracking(true);
    // Every pixel is ours; Qt need not clear the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    m_leinwand.geaendert = [this](const QRect& bereich) { update(bereich); };
}

bool Bildfeld::event(QEvent* ereignis)
{
    switch (ereignis->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        if (m_mausvorrang && m_mausvorrang(static_cast<const QMouseEvent&>(*ereignis))) {
            ereignis->accept();
            return true;
        }
        break;
    default:
        break;
    }
    return QWidget::event(ereignis);
}

void Bildfeld::paintEvent(QPaintEvent* ereignis)
{
    // The canvas holds the screen's device pixels and says so, so it is copied 1:1. Should the
    // window move to a screen of another ratio, Qt scales it, unsmoothed. The whole image is
    // drawn (Qt clips it to the update), so a pixel lands on the same device pixels however
    // the updates are cut.
    QPainter maler(this);
    maler.setRenderHint(QPainter::SmoothPixmapTransform, false);
    maler.drawImage(QPoint(0, 0), m_leinwand.bild());
    if (m_ueberzeichnung)
        m_ueberzeichnung(maler, ereignis->region());
}

// Taking the press keeps the mouse with the picture until the button is released, also
// outside it.
void Bildfeld::mousePressEvent(QMouseEvent* ereignis)
{
    ereignis->accept();
}

void Bildfeld::mouseMoveEvent(QMouseEvent* ereignis)
{
    const QPoint p = Bildpixel(ereignis->position());
    Q_EMIT mausBewegt(ereignis->buttons(), ereignis->modifiers(), p.x(), p.y());
}

QPoint Bildpixel(QPointF position)
{
    return {static_cast<int>(std::floor(position.x())), static_cast<int>(std::floor(position.y()))};
}
