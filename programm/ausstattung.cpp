// SPDX-License-Identifier: GPL-3.0-or-later
#include "programm/ausstattung.h"

#include "ausgabe/animation.h"
#include "ausgabe/laufaufnahme.h"
#include "experiment/experimentmenue.h"
#include "experiment/fotoeintraege.h"
#include "experiment/messkreuze.h"
#include "modell/messreihenstand.h"
#include "schnittstelle/hauptfenster.h"
#include "unterricht/bildmenue.h"
#include "unterricht/markenhinweis.h"
#include "unterricht/vorhersageuebung.h"
#include "unterricht/wurfvergleich.h"
#include "zugang/bildbeschreiber.h"
#include "zugang/menuetaste.h"

#include <QMenu>

void Ausstatten(Hauptfenster& fenster)
{
    auto* messreihe = new Messreihenstand(&fenster);
    auto* vorhersage = new Vorhersageuebung(fenster);
    NimmLaeufeAuf(fenster);
    auto* menue = new Bildmenue(fenster, *vorhersage, *messreihe,
                                {[&fenster] { AnimationSpeichern(fenster); },
                                 [&fenster] { return LetzterLauf(fenster) != nullptr; }});
    ZeigeMesskreuze(fenster, *messreihe);
    QMenu* experiment = Experimentmenue(fenster, *messreihe, menue->menue());
    experiment->addSeparator();
    FuegeFotoeintraegeHinzu(*experiment, fenster, *messreihe);
    menue->menue()->addMenu(experiment);
    new Markenhinweis(fenster);
    new Menuetaste(fenster.Fenster(), [menue] { menue->ZeigeInBildmitte(); });
    auto* beschreiber = new Bildbeschreiber(fenster);
    Wurfvergleich* vergleich = &menue->vergleich();
    beschreiber->SetzeVergleich([vergleich] {
        return Wurfvergleichsstand{vergleich->Legendenzeilen(), vergleich->ScharGezeigt()};
    });
    QObject::connect(vergleich, &Wurfvergleich::geaendert, beschreiber,
                     &Bildbeschreiber::Vormerken);
}
