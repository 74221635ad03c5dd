// SPDX-License-Identifier: GPL-3.0-or-later
// What the diagram suites share.
#pragma once

#include "diagramme/diagrammfenster.h"
#include "unterricht/diagramme.h"

#include <QApplication>
#include <QLocale>

// The one diagram window in sight, or null; two would be a fault.
inline Diagrammfenster* OffenesFenster()
{
    Diagrammfenster* gefunden = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* d = qobject_cast<Diagrammfenster*>(w); d && d->isVisible()) {
            if (gefunden)
                qFatal("two diagram windows open");
            gefunden = d;
        }
    }
    return gefunden;
}

// German texts, windows that outlive the last main window, and the build's module.
inline void DiagrammsuiteVorbereiten()
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    QApplication::setQuitOnLastWindowClosed(false);
    SetzeModulverzeichnis(QStringLiteral(PARABOLIX_MODULVERZEICHNIS));
}
