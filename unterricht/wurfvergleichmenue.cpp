// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterricht/wurfvergleichmenue.h"

#include "schnittstelle/hauptfenster.h"
#include "unterricht/diagramme.h"
#include "unterricht/zielwurf.h"

#include <QCoreApplication>
#include <QMenu>

QMenu* Wurfvergleichmenue(Hauptfenster& fenster, const Messreihenstand* reihe, QWidget* eltern)
{
    auto* menue =
        new QMenu(QCoreApplication::translate("Wurfvergleich", "Würfe verglei&chen"), eltern);
    // Throws kept for comparison, and the family of throws, go before these.
    QObject::connect(
        menue->addAction(QCoreApplication::translate("Wurfvergleich", "&Weite über Winkel …")),
        &QAction::triggered, menue,
        [&fenster, reihe] { ZeigeDiagramme(fenster, reihe, Diagrammseite::winkel); });
    auto* ziel = new Zielwurf(fenster, menue);
    QObject::connect(
        menue->addAction(QCoreApplication::translate("Wurfvergleich", "&Ziel treffen")),
        &QAction::triggered, ziel, &Zielwurf::Beginne);
    return menue;
}
