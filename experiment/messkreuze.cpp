// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/messkreuze.h"

#include "modell/messreihenstand.h"
#include "schnittstelle/hauptfenster.h"

namespace {

void Zeige(Hauptfenster& fenster, const Messreihenstand& stand)
{
    static const QString name = QStringLiteral("messreihe");
    if (stand.leer()) {
        fenster.SetzeBildschicht(name, {});
        return;
    }
    // By value: a picture kept for later, such as a replayed run, shows the series it had.
    fenster.SetzeBildschicht(name,
                             [reihe = stand.reihe(), bahn = stand.bahn()](Schichtzeichner& z) {
                                 if (!bahn.isEmpty())
                                     z.Bahn(bahn);
                                 for (const Messpunkt& p : reihe)
                                     z.Kreuz(p.x, p.y);
                             });
}

} // namespace

void ZeigeMesskreuze(Hauptfenster& fenster, const Messreihenstand& stand)
{
    QObject::connect(&stand, &Messreihenstand::modellGeaendert, &fenster,
                     [&fenster, &stand] { Zeige(fenster, stand); });
    Zeige(fenster, stand);
}
