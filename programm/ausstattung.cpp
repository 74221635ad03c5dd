// SPDX-License-Identifier: GPL-3.0-or-later
#include "programm/ausstattung.h"

#include "ausgabe/animation.h"
#include "ausgabe/laufaufnahme.h"
#include "experiment/experimentmenue.h"
#include "experiment/fotoeintraege.h"
#include "experiment/messkreuze.h"
#include "experiment/videoeintrag.h"
#include "modell/messreihenstand.h"
#include "schnittstelle/hauptfenster.h"
#include "unterricht/bildmenue.h"
#include "unterricht/dateiablage.h"
#include "unterricht/einstellungen.h"
#include "unterricht/flugbahnen.h"
#include "unterricht/markenhinweis.h"
#include "unterricht/pfeillegende.h"
#include "unterricht/vorhersageuebung.h"
#include "unterricht/wurfvergleich.h"
#include "zugang/bildbeschreiber.h"
#include "zugang/fenstertasten.h"
#include "zugang/langdruck.h"
#include "zugang/menuetaste.h"

#include <QMenu>

// Builds the additions around one main window and wires them together. The measurement series and
// the prediction exercise come first because the picture menu takes references to both; the
// experiment menu, the photo entries and the file drop then work on that same series. Additions
// reach each other through callbacks handed over here.
void Ausstatten(Hauptfenster& fenster)
{
    auto* messreihe = new Messreihenstand(&fenster);
    auto* vorhersage = new Vorhersageuebung(fenster);
    NimmLaeufeAuf(fenster);
    // The first callback saves the animation, the second tells whether there is a last run, asked
    // afresh at each call.
    auto* menue = new Bildmenue(fenster, *vorhersage, *messreihe,
                                {[&fenster] { AnimationSpeichern(fenster); },
                                 [&fenster] { return LetzterLauf(fenster) != nullptr; }});
    ZeigeMesskreuze(fenster, *messreihe);
    QMenu* experiment = Experimentmenue(fenster, *messreihe, menue->menue());
    experiment->addSeparator();
    // The reference is kept because dropped photos and films below go to this same object.
    Fotomessung& foto = FuegeFotoeintraegeHinzu(*experiment, fenster, *messreihe);
    menue->menue()->addMenu(experiment);
    menue->FuegeUeberHinzu();
    new Markenhinweis(fenster);
    new Pfeillegende(fenster);
    new Flugbahnen(fenster);
    new Menuetaste(fenster.Fenster(), [menue] { menue->ZeigeInBildmitte(); });
    // While a mode waits for a click on the picture, a press held still is that click.
    new Langdruck(fenster.Bildflaeche(), [menue, &fenster](QPoint stelle) {
        if (fenster.Modusname().isEmpty())
            menue->ZeigeAn(stelle);
    });
    new Fenstertasten(fenster);
    // These callbacks run after this function has returned, so `messreihe`, a local pointer, is
    // captured by value; `fenster` and `foto` refer to objects that must outlive them.
    new Dateiablage(
        fenster,
        {{Dateiart::Einstellungen,
          [&fenster](const QString& d) { OeffneEinstellungen(fenster, d); }},
         {Dateiart::Messreihe,
          [&fenster, messreihe](const QString& d) { OeffneMessreihe(fenster, *messreihe, d); }},
         {Dateiart::Foto, [&foto](const QString& d) { OeffneFotodatei(foto, d); }},
         {Dateiart::Film, [&fenster, &foto, messreihe](const QString& d) {
              OeffneVideo(fenster, foto, *messreihe, d);
          }}});
    auto* beschreiber = new Bildbeschreiber(fenster);
    Wurfvergleich* vergleich = &menue->vergleich();
    beschreiber->SetzeVergleich([vergleich] {
        return Wurfvergleichsstand{vergleich->Legendenzeilen(), vergleich->ScharGezeigt()};
    });
    // Connected after the callback is set, so a change reported here finds it in place. The
    // connection ends when either object is destroyed.
    QObject::connect(vergleich, &Wurfvergleich::geaendert, beschreiber,
                     &Bildbeschreiber::Vormerken);
}
