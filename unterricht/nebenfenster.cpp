// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterricht/nebenfenster.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTableWidget>
#include <QWidget>
#include <algorithm>

namespace {

// Opens and looks after the windows that stand beside the main one. Placement tries free spots
// next to the main window and its open windows before it settles for an overlap. Two small event
// filters do the rest: one passes a close on, the other takes the copy key from a table. Each
// filter is a child of the window or table it serves and dies with it. A new window is placed
// before it is first shown, so placement works with the size it has by then.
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
    // Becomes null when the window is destroyed, which the close check above relies on.
    QPointer<QWidget> m_fenster;
};

class GanzKopieren : public QObject
{
public:
    GanzKopieren(std::function<void()> kopieren, QObject* eltern)
        : QObject(eltern)
        , m_kopieren(std::move(kopieren))
    {
    }
    bool eventFilter(QObject* objekt, QEvent* ereignis) override
    {
        const bool taste =
            ereignis->type() == QEvent::KeyPress || ereignis->type() == QEvent::ShortcutOverride;
        // Qt asks with ShortcutOverride before it looks for shortcuts. Accepting it makes the key
        // arrive as a plain KeyPress, so the menu action with the same shortcut stays out of it
        // and the copy runs once.
        if (taste && static_cast<QKeyEvent*>(ereignis)->matches(QKeySequence::Copy)) {
            if (ereignis->type() == QEvent::KeyPress)
                m_kopieren();
            ereignis->accept();
            return true;
        }
        return QObject::eventFilter(objekt, ereignis);
    }

private:
    std::function<void()> m_kopieren;
};

} // namespace

void StelleDaneben(QWidget& fenster, const QWidget& hauptfenster)
{
    const QRect haupt = hauptfenster.frameGeometry();
    const QScreen* bildschirm = hauptfenster.screen();
    const QRect frei = bildschirm ? bildschirm->availableGeometry() : QRect();
    constexpr int abstand = 8;
    const auto oben = [&](int y) {
        // The + 1 is there because QRect::bottom() is the last row inside. With rows 0 to 1079 and
        // a height of 400, y ends at 680 at most. The max keeps the clamp's bounds in order for a
        // window taller than the screen.
        return frei.isValid()
                   ? std::clamp(y, frei.top(),
                                std::max(frei.top(), frei.bottom() + 1 - fenster.height()))
                   : y;
    };
    // The main window's other windows already open there.
    QList<QRect> belegt;
    for (const QWidget* w : hauptfenster.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != &fenster && w->isWindow() && w->isVisible())
            belegt.append(w->frameGeometry());
    // Right or left of the main window, or beside one of its windows, where nothing lies yet;
    // on a narrow screen over the main window rather than over another of its windows.
    QList<QRect> nachbarn{haupt};
    nachbarn.append(belegt);
    for (const bool ueberHaupt : {false, true}) {
        const auto passt = [&](const QRect& rechteck) {
            return (!frei.isValid() || frei.contains(rechteck)) &&
                   (ueberHaupt || !haupt.intersects(rechteck)) &&
                   std::ranges::none_of(belegt,
                                        [&](const QRect& r) { return r.intersects(rechteck); });
        };
        for (const QRect& n : nachbarn) {
            for (const int x : {n.right() + 1 + abstand, n.left() - abstand - fenster.width()}) {
                // The height follows the main window even when the neighbour is another window.
                const QPoint ort(x, oben(haupt.top()));
                if (passt(QRect(ort, fenster.size()))) {
                    fenster.move(ort);
                    return;
                }
            }
        }
    }
    QPoint ort(haupt.right() + 1 + abstand, haupt.top());
    if (frei.isValid() && ort.x() + fenster.width() > frei.right() + 1) {
        const int links = haupt.left() - abstand - fenster.width();
        ort.setX(links >= frei.left() ? links : frei.right() + 1 - fenster.width());
    }
    ort.setY(oben(ort.y()));
    // No room: at least not exactly over another one, whose title stays in sight.
    constexpr int versatz = 32;
    // Ends because the list is finite and each step moves on diagonally, say from (100, 50) to
    // (132, 82).
    while (std::ranges::any_of(belegt, [&](const QRect& r) { return r.topLeft() == ort; }))
        ort += QPoint(versatz, versatz);
    fenster.move(ort);
}

void SchliesseMit(QWidget& fenster, QWidget& hauptfenster)
{
    // Owned by the window, so the filter goes with it.
    hauptfenster.installEventFilter(new Mitschliessen(&fenster, &fenster));
}

void HoleNachVorn(QWidget& fenster)
{
    // show() would leave a minimised window minimised, while showNormal() on others would undo a
    // maximised state.
    if (fenster.isMinimized())
        fenster.showNormal();
    else
        fenster.show();
    fenster.raise();
    fenster.activateWindow();
}

void KopiereGanz(QTableWidget& tabelle, const QString& text, std::function<void()> kopieren)
{
    auto* eintrag = new QAction(text, &tabelle);
    eintrag->setShortcut(QKeySequence::Copy);
    // Takes a copy of the function, so it must come before the move below.
    QObject::connect(eintrag, &QAction::triggered, &tabelle, kopieren);
    tabelle.addAction(eintrag);
    tabelle.setContextMenuPolicy(Qt::ActionsContextMenu);
    tabelle.installEventFilter(new GanzKopieren(std::move(kopieren), &tabelle));
}
