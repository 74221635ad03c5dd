// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmarks' way to the diagram window: opened from the build's module, on its charts or
// on its tab "Messwerte".
#pragma once

#include "Hauptprogramm/anschluss.h"
#include "unterricht/diagramme.h"

#include <QApplication>
#include <QTabWidget>

inline void OeffneDiagramme(QWidget& fenster, bool messwerte)
{
    SetzeModulverzeichnis(QStringLiteral(PARABOLIX_MODULVERZEICHNIS));
    ZeigeDiagramme(AnschlussVon(fenster));
    if (messwerte)
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* reiter = w->findChild<QTabWidget*>(); reiter && w->isVisible())
                reiter->setCurrentIndex(1);
}
