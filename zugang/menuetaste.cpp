// SPDX-License-Identifier: GPL-3.0-or-later
#include "zugang/menuetaste.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace {

bool IstMenuetaste(const QKeyEvent& e)
{
    const Qt::KeyboardModifiers mod = e.modifiers() & ~Qt::KeypadModifier;
    return (e.key() == Qt::Key_Menu && mod == Qt::NoModifier) ||
           (e.key() == Qt::Key_F10 && mod == Qt::ShiftModifier);
}

} // namespace

Menuetaste::Menuetaste(QWidget& fenster, std::function<void()> oeffnen)
    : QObject(&fenster)
    , m_oeffnen(std::move(oeffnen))
{
    // On every control itself, ahead of its own handling: a scroll bar would otherwise show
    // its own menu, and the window's check of a typed entry would run first.
    fenster.installEventFilter(this);
    for (QWidget* w : fenster.findChildren<QWidget*>())
        w->installEventFilter(this);
}

bool Menuetaste::eventFilter(QObject* objekt, QEvent* ereignis)
{
    // Handled where the key arrives, not again when it travels up to the parents.
    if (objekt != QApplication::focusWidget())
        return false;
    if (auto* feld = qobject_cast<QLineEdit*>(objekt)) {
        // The Menu key brings the field's editing menu by the platform already, Shift+F10 not.
        if (ereignis->type() != QEvent::KeyPress)
            return false;
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if (taste->key() != Qt::Key_F10 || !IstMenuetaste(*taste))
            return false;
        const QPoint stelle = feld->inputMethodQuery(Qt::ImCursorRectangle).toRect().center();
        QContextMenuEvent menue(QContextMenuEvent::Keyboard, stelle, feld->mapToGlobal(stelle));
        QApplication::sendEvent(feld, &menue);
        return true;
    }
    switch (ereignis->type()) {
    case QEvent::KeyPress:
        if (!IstMenuetaste(*static_cast<QKeyEvent*>(ereignis)))
            return false;
        m_oeffnen();
        return true;
    case QEvent::ContextMenu:
        // Some platforms turn the Menu key into a context menu event of their own as well;
        // the key press above already opens the menu.
        return static_cast<QContextMenuEvent*>(ereignis)->reason() == QContextMenuEvent::Keyboard;
    default:
        return false;
    }
}
