// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterricht/nebenfenster.h"

#include "modell/nebenplatz.h"
#include "schnittstelle/hauptfenster.h"

#include <QAction>
#include <QEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QTableWidget>
#include <QWidget>

namespace {

// Gives the program's other windows their place, their shortcuts and their end beside the main
// window. RichteEin does all three for a window whose content is already built, and HoleNachVorn
// then shows it. Two event filters do the lasting work: one on the main window passes its closing
// on, one on a table takes over the copy key. Each filter is a child of the object it serves and
// is deleted with it.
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
        // Qt sends ShortcutOverride before the key press. Accepting it makes the key arrive here
        // as a KeyPress instead of triggering a shortcut, and only that KeyPress copies, so one
        // stroke copies once.
        const bool taste =
            ereignis->type() == QEvent::KeyPress || ereignis->type() == QEvent::ShortcutOverride;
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

void StelleDaneben(QWidget& fenster, Hauptfenster& hauptfenster)
{
    QWidget& haupt = hauptfenster.Fenster();
    const QWidget& bild = hauptfenster.Bildflaeche();
    const QScreen* bildschirm = haupt.screen();
    // All rectangles are in screen coordinates, hence mapToGlobal for the picture. Without a
    // screen the available area is an empty rectangle.
    Nebenlage lage{haupt.frameGeometry(),
                   QRect(bild.mapToGlobal(QPoint()), bild.size()),
                   bildschirm ? bildschirm->availableGeometry() : QRect(),
                   {}};
    // The main window's other windows already open there.
    for (const QWidget* w : haupt.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != &fenster && w->isWindow() && w->isVisible())
            lage.belegt.append(w->frameGeometry());
    // The frame's own margins stay as they are when the window must be smaller.
    const QSize rand = fenster.frameGeometry().size() - fenster.size();
    const QRect platz = Nebenplatz(fenster.frameGeometry().size(), lage);
    // `platz` includes the frame, but resize() takes the size without it. With a frame of 420 x
    // 330 around 400 x 300, `rand` is 20 x 30, and a place of 380 x 330 gives 360 x 300. move()
    // counts the frame in, so the corner needs no correction.
    if (platz.size() != fenster.frameGeometry().size())
        fenster.resize(platz.size() - rand);
    fenster.move(platz.topLeft());
}

void TeileKuerzel(QWidget& fenster, QWidget& hauptfenster)
{
    QList<QKeySequence> eigene;
    // Searches all levels below the window, so a table's Ctrl+C from KopiereGanz counts as its
    // own. Actions added after this call are not seen, and a key bound twice in one window would
    // be ambiguous to Qt.
    for (const QAction* a : fenster.findChildren<QAction*>())
        eigene << a->shortcuts();
    for (QAction* a : hauptfenster.actions())
        if (!a->shortcut().isEmpty() && !eigene.contains(a->shortcut()))
            fenster.addAction(a);
}

void RichteEin(QWidget& fenster, Hauptfenster& hauptfenster)
{
    SchliesseMit(fenster, hauptfenster.Fenster());
    StelleDaneben(fenster, hauptfenster);
    TeileKuerzel(fenster, hauptfenster.Fenster());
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

void KopiereGanz(QTableWidget& tabelle, const QString& text, std::function<void()> kopieren)
{
    auto* eintrag = new QAction(text, &tabelle);
    eintrag->setShortcut(QKeySequence::Copy);
    // connect takes a copy of `kopieren`; the original is moved away only in the last line, so
    // this order must stay.
    QObject::connect(eintrag, &QAction::triggered, &tabelle, kopieren);
    tabelle.addAction(eintrag);
    tabelle.setContextMenuPolicy(Qt::ActionsContextMenu);
    tabelle.installEventFilter(new GanzKopieren(std::move(kopieren), &tabelle));
}
