// SPDX-License-Identifier: GPL-3.0-or-later
#include "zugang/fenstertasten.h"

#include "schnittstelle/hauptfenster.h"

#include <QAction>
#include <QKeyEvent>
#include <QKeySequence>
#include <QWidget>

Fenstertasten::Fenstertasten(Hauptfenster& fenster)
    : QObject(&fenster)
    , m_fenster(fenster)
{
    QWidget& w = fenster.Fenster();
    w.installEventFilter(this);
    const auto taste = [this, &w](const QString& name, QList<QKeySequence> tasten, auto tun) {
        auto* a = new QAction(name, this);
        a->setShortcuts(tasten);
        a->setShortcutContext(Qt::WindowShortcut);
        // A key held down toggles once.
        a->setAutoRepeat(false);
        connect(a, &QAction::triggered, this, tun);
        w.addAction(a);
    };
    taste(tr("Wurf starten oder anhalten"),
          {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)},
          [this] { LosOderStop(); });
    taste(tr("Hinweis ein- oder ausblenden"), {QKeySequence(Qt::Key_F1)},
          [this] { m_fenster.SchalteHinweis(); });
    taste(tr("Fenster schließen"), {QKeySequence(Qt::CTRL | Qt::Key_Q)}, [&w] { w.close(); });
}

void Fenstertasten::LosOderStop()
{
    QWidget& w = m_fenster.Fenster();
    QWidget* fokus = w.focusWidget();
    const bool imSteuerelement = fokus && fokus != &w;
    // Off the control until Return is let go: its release in a field would confirm the field
    // once more and, while adapting, draw the picture and its values anew over the run.
    if (imSteuerelement)
        m_zurueck = fokus;
    if (m_fenster.Laeuft()) {
        // Leaving for nowhere confirms nothing: "Stop" only stops.
        if (imSteuerelement)
            fokus->clearFocus();
        m_fenster.Anhalten();
        return;
    }
    if (imSteuerelement) {
        // A value typed and not yet confirmed is taken first, as the focus leaving its field
        // for a click on "Los!" takes it. Refused, its message has sent the focus back to the
        // field, where it stays (Return was let go over the message), and nothing starts.
        w.setFocus(Qt::OtherFocusReason);
        if (w.focusWidget() != &w) {
            m_zurueck = nullptr;
            return;
        }
    }
    m_fenster.Starte();
}

bool Fenstertasten::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (m_zurueck && ereignis->type() == QEvent::KeyRelease) {
        const auto* taste = static_cast<QKeyEvent*>(ereignis);
        if ((taste->key() == Qt::Key_Return || taste->key() == Qt::Key_Enter) &&
            !taste->isAutoRepeat()) {
            QWidget& w = m_fenster.Fenster();
            // Unless the user has put it elsewhere meanwhile, or it went, as "Stop" goes.
            if ((!w.focusWidget() || w.focusWidget() == &w) && m_zurueck->isVisible())
                m_zurueck->setFocus(Qt::OtherFocusReason);
            m_zurueck = nullptr;
            return true;
        }
    }
    return QObject::eventFilter(objekt, ereignis);
}
