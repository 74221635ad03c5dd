// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hauptprogramm/ausstattung.h"

#include "Hauptprogramm/animation.h"
#include "Hauptprogramm/anschluss.h"
#include "Hauptprogramm/bildbeschreiber.h"
#include "Hauptprogramm/bildmenue.h"
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/laufaufnahme.h"
#include "Hauptprogramm/markenhinweis.h"
#include "Hauptprogramm/menuetaste.h"
#include "Hauptprogramm/vorhersageuebung.h"

void Ausstatten(TForm1& f)
{
    Hauptfenster& fenster = *f.anschluss;
    auto* vorhersage = new Vorhersageuebung(fenster);
    // The replayed run still reads the discs and labels off the window.
    QObject::connect(&fenster, &Hauptfenster::laufBegonnen, &fenster, [&f] { MerkeLauf(f); });
    QObject::connect(&fenster, &Hauptfenster::laufAngehalten, &fenster,
                     [&f](double t, int blitze) { MerkeHalt(f, float(t), blitze); });
    auto* menue = new Bildmenue(
        fenster, *vorhersage,
        {[&f] { AnimationSpeichern(f); }, [&f] { return LetzterLauf(f) != nullptr; }});
    new Markenhinweis(fenster);
    new Menuetaste(f, [menue] { menue->ZeigeInBildmitte(); });
    new Bildbeschreiber(fenster);
}
