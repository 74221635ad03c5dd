// SPDX-License-Identifier: GPL-3.0-or-later
// The throw run: start, tick, stop, and clearing the picture. Positions come from the
// stopwatch, so late ticks only lower the frame rate.
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "hilfsmittel/meldung.h"
#include "hilfsmittel/scheibe.h"
#include "hilfsmittel/stoppuhr.h"
#include "hilfsmittel/weltfenster.h"
#include "hilfsmittel/zeichner.h"
#include "hilfsmittel/zeitgeber.h"
#include "modell/bewegung.h"
#include "modell/bildfolge.h"
#include "modell/laufplan.h"
#include "modell/messwerte.h"
#include "schnittstelle/hauptfenster.h"
#include "zeichnung/szenenzeichnung.h"

#include <QPushButton>

namespace {

// Shared by "Stop" and the end of a run, which differ only in the order of the two buttons.
void ScheibenVerbergen(TForm1& f)
{
    f.SH_Ueberl->hide();
    f.Sh_Fall->hide();
    f.SH_Gleichf->hide();
    f.SH_Luft->hide();
}

} // namespace

void TForm1::BB_losClick()
{
    if (anschluss->Gesperrt())
        return;
    Anzeigen();
    Rahmen();
    Startgeschwindigkeit();
    // Schritt hands both counts to its plan as the point to go on from, so a new run has to begin
    // at zero.
    Szene.Blitzzahl = 0;
    Szene.Landungen = 0;
    // On failure the run ends here, before the world is fixed, the table restarted or the buttons
    // swapped.
    if (!T_Uhr->setzeIntervall(3)) {
        ZeigeFehler(QStringLiteral("Parabolix"), tr("Nicht genügend Timer verfügbar"));
        return;
    }
    // From here on UmgebungJetzt returns this copy. It has to be set before LuftbahnJetzt below,
    // which decides on the disc in air.
    Szene.laufumgebung = Szene.umgebung;
    Q_EMIT anschluss->laufBegonnen();
    const Zeichenauswahl auswahl = Auswahl();
    Messwerte().Neu(Szene.vx, Szene.vy, auswahl, Parameterwerte(Szene));
    StarteUhr();
    BB_los->hide();
    BB_Stop->show();
    if (auswahl.ueberl)
        SH_Ueberl->show();
    if (auswahl.fall)
        Sh_Fall->show();
    if (auswahl.gleichf)
        SH_Gleichf->show();
    if (LuftbahnJetzt())
        SH_Luft->show();
    Szene.BahnGezeigt = true;
}

void TForm1::T_UhrTimer()
{
    Schritt();
}

void Schritt()
{
    TForm1& f = *Form1;
    // With a slow motion of 4, 8 s on the stopwatch are 2 s of motion.
    const auto zeit = static_cast<float>(double(Laufzeit()) / Szene.FaktZeit);
    // Walked on from where the last tick left it, with the values as they stand now.
    Laufplan plan(LaufJetzt(), Laufplan::Art::Lauf, {Szene.Blitzzahl, Szene.Landungen});
    const float t = plan.Taktzeit(zeit);
    const std::vector<Laufereignis> ereignisse = plan.Takt(zeit);
    // Stored before the signal and the drawing, so code called from there already sees the new
    // counts, and the next tick does not repeat these events.
    Szene.Blitzzahl = plan.stand().blitze;
    Szene.Landungen = plan.stand().landungen;
    const Messzeile jetzt = Scheibenzeile(plan.werte(), t);
    const Zeichenauswahl auswahl = f.Auswahl();
    ZeichneScheiben(Bildzeichner(), jetzt, auswahl);
    Q_EMIT f.anschluss->schritt(double(t));

    for (const Laufereignis& ereignis : ereignisse) {
        switch (ereignis.art) {
        case Laufereignis::Art::Blitz:
            Blitz(ereignis.t);
            break;
        case Laufereignis::Art::Landung:
            Landeblitz(ereignis.aufschlag);
            break;
        case Laufereignis::Art::Ende:
            // An interval of 0 means stopped, which is also how BB_StopClick tells whether a run
            // was going on.
            f.T_Uhr->setzeIntervall(0);
            f.BB_Stop->hide();
            f.BB_los->show();
            ScheibenVerbergen(f);
            // Flashes handled earlier in this loop still used the run's world; from here the
            // user's choice applies, also for whoever receives the signal.
            Szene.laufumgebung.reset();
            Q_EMIT f.anschluss->laufBeendet();
            break;
        }
    }
}

void TForm1::BB_StopClick()
{
    // Read before the timer is set to 0 below, which would make every stop look like one without a
    // run. Without a run no halt is reported.
    const bool lief = T_Uhr->intervall() != 0;
    const double t = double(Laufzeit()) / Szene.FaktZeit;
    T_Uhr->setzeIntervall(0);
    BB_los->show();
    BB_Stop->hide();
    ScheibenVerbergen(*this);
    Szene.laufumgebung.reset();
    if (lief)
        Q_EMIT anschluss->laufAngehalten(t, Szene.Blitzzahl);
}

void TForm1::BB_loeschenClick()
{
    // The snapshot needs the rows and marks, so it is taken before both go; Geloescht follows once
    // the new frame stands, or the comparison picture would lack it.
    wiederherstellung.Merke(*this);
    BildLoeschen(Zeichenziel.Bild);
    Rahmen();
    Messwerte().Leeren();
    Szene.BahnGezeigt = false;
    wiederherstellung.Geloescht(*this);
    Q_EMIT anschluss->bildGeloescht();
}
