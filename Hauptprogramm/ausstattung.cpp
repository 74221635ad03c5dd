// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hauptprogramm/ausstattung.h"

#include "Hauptprogramm/animation.h"
#include "Hauptprogramm/bildbeschreiber.h"
#include "Hauptprogramm/bildmenue.h"
#include "Hauptprogramm/laufaufnahme.h"
#include "Hauptprogramm/markenhinweis.h"
#include "Hauptprogramm/menuetaste.h"
#include "Hauptprogramm/vorhersageuebung.h"
#include "schnittstelle/hauptfenster.h"

// Fits the main window with its additions, all working through its interface. The prediction
// exercise must exist before the menu, which takes a reference to it; the recording of runs
// supplies what the menu's two animation callbacks save and ask for.
void Ausstatten(Hauptfenster& fenster)
{
    auto* vorhersage = new Vorhersageuebung(fenster);
    NimmLaeufeAuf(fenster);
    auto* menue = new Bildmenue(fenster, *vorhersage,
                                {[&fenster] { AnimationSpeichern(fenster); },
                                 [&fenster] { return LetzterLauf(fenster) != nullptr; }});
    new Markenhinweis(fenster);
    new Menuetaste(fenster.Fenster(), [menue] { menue->ZeigeInBildmitte(); });
    new Bildbeschreiber(fenster);
}
