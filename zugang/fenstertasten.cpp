// SPDX-License-Identifier: GPL-3.0-or-later
#include "zugang/fenstertasten.h"

#include "schnittstelle/hauptfenster.h"

#include <QAction>
#include <QKeySequence>
#include <QPointer>
#include <QWidget>

Fenstertasten::Fenstertasten(Hauptfenster& fenster)
    : QObject(&fenster)
    , m_fenster(fenster)
{
    QWidget& w = fenster.Fenster();
    const auto taste = [this, &w](const QString& name, QList<QKeySequence> tasten, auto tun) {
        auto* a = new QAction(name, this);
        a->setShortcuts(tasten);
        a->setShortcutContext(Qt::WindowShortcut);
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
    if (m_fenster.Laeuft()) {
        m_fenster.Anhalten();
        return;
    }
    // A value typed and not yet confirmed is taken first, as the focus leaving its field for a
    // click on "Los!" takes it. Refused, its message has sent the focus back and nothing starts.
    QWidget& w = m_fenster.Fenster();
    const QPointer<QWidget> fokus = w.focusWidget();
    if (fokus && fokus != &w) {
        w.setFocus(Qt::OtherFocusReason);
        const bool abgelehnt = w.focusWidget() != &w;
        if (fokus && !abgelehnt)
            fokus->setFocus(Qt::OtherFocusReason);
        if (abgelehnt)
            return;
    }
    m_fenster.Starte();
}
