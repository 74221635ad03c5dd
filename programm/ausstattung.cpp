// SPDX-License-Identifier: GPL-3.0-or-later
#include "programm/ausstattung.h"

#include "ausgabe/animation.h"
#include "ausgabe/laufaufnahme.h"
#include "experiment/fotoeintraege.h"
#include "experiment/messkreuze.h"
#include "modell/messreihenstand.h"
#include "schnittstelle/hauptfenster.h"
#include "unterricht/bildmenue.h"
#include "unterricht/markenhinweis.h"
#include "unterricht/vorhersageuebung.h"
#include "zugang/bildbeschreiber.h"
#include "zugang/menuetaste.h"

#include <QCoreApplication>
#include <QMenu>

void Ausstatten(Hauptfenster& fenster)
{
    auto* vorhersage = new Vorhersageuebung(fenster);
    NimmLaeufeAuf(fenster);
    auto* menue = new Bildmenue(fenster, *vorhersage,
                                {[&fenster] { AnimationSpeichern(fenster); },
                                 [&fenster] { return LetzterLauf(fenster) != nullptr; }});
    // For now the photo's entries alone; the series' own entries join them later.
    auto* stand = new Messreihenstand(&fenster);
    ZeigeMesskreuze(fenster, *stand);
    QMenu* experiment =
        menue->menue()->addMenu(QCoreApplication::translate("Experiment", "E&xperiment"));
    FuegeFotoeintraegeHinzu(*experiment, fenster, *stand);
    // On the window too, as every entry of the picture's menu is.
    fenster.Fenster().addAction(experiment->menuAction());
    new Markenhinweis(fenster);
    new Menuetaste(fenster.Fenster(), [menue] { menue->ZeigeInBildmitte(); });
    new Bildbeschreiber(fenster);
}
