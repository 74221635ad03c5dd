// SPDX-License-Identifier: GPL-3.0-or-later
#include "programm/ausstattung.h"

#include "ausgabe/animation.h"
#include "zugang/bildbeschreiber.h"
#include "unterricht/bildmenue.h"
#include "ausgabe/laufaufnahme.h"
#include "unterricht/markenhinweis.h"
#include "zugang/menuetaste.h"
#include "modell/messreihenstand.h"
#include "unterricht/vorhersageuebung.h"
#include "schnittstelle/hauptfenster.h"

void Ausstatten(Hauptfenster& fenster)
{
    auto* messreihe = new Messreihenstand(&fenster);
    auto* vorhersage = new Vorhersageuebung(fenster);
    NimmLaeufeAuf(fenster);
    auto* menue = new Bildmenue(fenster, *vorhersage, *messreihe,
                                {[&fenster] { AnimationSpeichern(fenster); },
                                 [&fenster] { return LetzterLauf(fenster) != nullptr; }});
    new Markenhinweis(fenster);
    new Menuetaste(fenster.Fenster(), [menue] { menue->ZeigeInBildmitte(); });
    new Bildbeschreiber(fenster);
}
