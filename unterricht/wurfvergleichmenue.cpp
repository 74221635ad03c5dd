// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterricht/wurfvergleichmenue.h"

#include "schnittstelle/hauptfenster.h"
#include "unterricht/diagramme.h"
#include "unterricht/wurfvergleich.h"
#include "unterricht/zielwurf.h"

#include <QCoreApplication>
#include <QMenu>

// Builds the submenu: `vergleich` adds its entries first, then come the diagrams, opened on the
// angle page, and the target. The lambda keeps references and the pointer `reihe` until a click,
// so what they refer to must outlive the menu.
QMenu* Wurfvergleichmenue(Hauptfenster& fenster, const Messreihenstand* reihe,
                          Wurfvergleich& vergleich, QWidget* eltern)
{
    auto* menue =
        new QMenu(QCoreApplication::translate("Wurfvergleich", "Würfe verglei&chen"), eltern);
    vergleich.FuegeEintraegeHinzu(*menue);
    QObject::connect(
        menue->addAction(QCoreApplication::translate("Wurfvergleich", "&Weite über Winkel …")),
        &QAction::triggered, menue, [&fenster, reihe, &vergleich] {
            ZeigeDiagramme(fenster, reihe, &vergleich, Diagrammseite::winkel);
        });
    // As a child of the menu, the target exercise lives as long as its entry.
    auto* ziel = new Zielwurf(fenster, menue);
    QObject::connect(
        menue->addAction(QCoreApplication::translate("Wurfvergleich", "&Ziel treffen")),
        &QAction::triggered, ziel, &Zielwurf::Beginne);
    return menue;
}
