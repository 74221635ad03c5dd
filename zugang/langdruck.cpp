// SPDX-License-Identifier: GPL-3.0-or-later
#include "zugang/langdruck.h"

#include "hilfsmittel/zeitgeber.h"

#include <QApplication>
#include <QGestureEvent>
#include <QMouseEvent>
#include <QTapAndHoldGesture>
#include <QWidget>

// Watches the picture's events and calls the callback at most once per press. A press stores its
// position and starts the timer; the tick and Qt's finished gesture then both end in Oeffne, where
// m_geoeffnet lets only the first through. Moving, releasing or hiding sets that flag too, until
// the next left press clears it.
Langdruck::Langdruck(QWidget& bild, std::function<void(QPoint)> oeffnen)
    : QObject(&bild)
    , m_bild(bild)
    , m_oeffnen(std::move(oeffnen))
    , m_uhr(new Zeitgeber(this))
{
    // Static in Qt, so this changes the hold time of tap-and-hold gestures in the whole
    // application.
    QTapAndHoldGesture::setTimeout(haltezeit);
    bild.grabGesture(Qt::TapAndHoldGesture);
    bild.installEventFilter(this);
    connect(m_uhr, &Zeitgeber::tick, this, [this] {
        Halte(false);
        Oeffne(m_stelle);
    });
}

void Langdruck::Halte(bool an)
{
    m_uhr->setzeIntervall(an ? haltezeit : 0);
}

void Langdruck::Oeffne(QPoint stelle)
{
    if (m_geoeffnet)
        return;
    // Set before the call, so events handled while the callback runs cannot open a second time.
    m_geoeffnet = true;
    m_oeffnen(stelle);
}

bool Langdruck::eventFilter(QObject* objekt, QEvent* ereignis)
{
    switch (ereignis->type()) {
    case QEvent::MouseButtonPress: {
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        m_stelle = maus->position().toPoint();
        // Compares the whole button set: left pressed while right is down does not count.
        Halte(maus->buttons() == Qt::LeftButton);
        m_geoeffnet = maus->buttons() != Qt::LeftButton;
        break;
    }
    case QEvent::MouseMove: {
        // A finger never stays on one pixel; what a drag would not start with is still.
        const auto* maus = static_cast<QMouseEvent*>(ereignis);
        // With a drag distance of 10, moving 6 across and 4 down already ends the hold.
        if ((maus->position().toPoint() - m_stelle).manhattanLength() >=
            QApplication::startDragDistance()) {
            Halte(false);
            m_geoeffnet = true; // a drag, which the gesture, more lenient, must not end either
        }
        break;
    }
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Hide:
        Halte(false);
        m_geoeffnet = true;
        break;
    case QEvent::Gesture: {
        auto* geste = static_cast<QGestureEvent*>(ereignis);
        if (auto* halten = static_cast<QTapAndHoldGesture*>(geste->gesture(Qt::TapAndHoldGesture));
            halten && halten->state() == Qt::GestureFinished) {
            geste->accept(halten);
            Halte(false);
            Oeffne(m_bild.mapFromGlobal(halten->position().toPoint()));
            return true;
        }
        break;
    }
    default:
        break;
    }
    // The base returns false, so the picture still gets its mouse events.
    return QObject::eventFilter(objekt, ereignis);
}
