// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hauptprogramm/nebenfenster.h"

#include <QEvent>
#include <QPointer>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// Passes the watched window's close on to a second one. The QPointer guards against that one being
// gone already, and the event itself goes on to its receiver.
class Mitschliessen : public QObject
{
public:
    Mitschliessen(QWidget* fenster, QObject* eltern)
        : QObject(eltern)
        , m_fenster(fenster)
    {
    }
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        if (ereignis->type() == QEvent::Close && m_fenster)
            m_fenster->close();
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    QPointer<QWidget> m_fenster;
};

} // namespace

// Prefers the right side, then the left, then the screen's right edge. With the main window from x
// = 200 to 999 and a screen 1280 wide, a window of 400 would start at 1008 and end past the
// screen; on the left it would start at -208, so it goes to 880.
void StelleDaneben(QWidget& fenster, const QWidget& hauptfenster)
{
    const QRect haupt = hauptfenster.frameGeometry();
    const QScreen* bildschirm = hauptfenster.screen();
    const QRect frei = bildschirm ? bildschirm->availableGeometry() : QRect();
    constexpr int abstand = 8;
    QPoint ort(haupt.right() + 1 + abstand, haupt.top());
    if (frei.isValid() && ort.x() + fenster.width() > frei.right() + 1) {
        const int links = haupt.left() - abstand - fenster.width();
        ort.setX(links >= frei.left() ? links : frei.right() + 1 - fenster.width());
    }
    // The inner max keeps the upper limit from falling below the lower one, which std::clamp
    // requires. A window taller than the screen stands at its top.
    if (frei.isValid())
        ort.setY(std::clamp(ort.y(), frei.top(),
                            std::max(frei.top(), frei.bottom() + 1 - fenster.height())));
    fenster.move(ort);
}

void SchliesseMit(QWidget& fenster, QWidget& hauptfenster)
{
    // Owned by the window, so the filter goes with it.
    hauptfenster.installEventFilter(new Mitschliessen(&fenster, &fenster));
}

void HoleNachVorn(QWidget& fenster)
{
    // show() alone would leave a minimised window minimised.
    if (fenster.isMinimized())
        fenster.showNormal();
    else
        fenster.show();
    fenster.raise();
    fenster.activateWindow();
}
