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
    Szene.Blitzzahl = 0;
    Szene.Landungen = 0;
    if (!T_Uhr->setzeIntervall(3)) {
        ZeigeFehler(QStringLiteral("Parabolix"), tr("Nicht genügend Timer verfügbar"));
        return;
    }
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
    auto t = static_cast<float>(double(Laufzeit()) / Szene.FaktZeit);
    const Laufwerte lauf = LaufJetzt();
    // Stopping at the ground, the tick that passes the last landing shows that landing itself.
    const float ende = Landeende(lauf);
    const bool gelandet = t >= ende;
    if (gelandet)
        t = ende;
    const Messzeile jetzt = Scheibenzeile(lauf, t);
    const Zeichenauswahl auswahl = f.Auswahl();
    ZeichneScheiben(Bildzeichner(), jetzt, auswahl);
    Q_EMIT f.anschluss->schritt(double(t));

    // Each landing passed: the flashes still due before it, then the landing's own.
    const std::vector<Aufschlag> aufschlaege = Aufschlaege(lauf);
    for (; Szene.Landungen < int(aufschlaege.size()) &&
           aufschlaege[std::size_t(Szene.Landungen)].t <= t;
         ++Szene.Landungen) {
        const Aufschlag& aufschlag = aufschlaege[std::size_t(Szene.Landungen)];
        for (auto k = static_cast<float>(Szene.Blitzzahl * double(Szene.dt)); k < aufschlag.t;
             k = static_cast<float>(Szene.Blitzzahl * double(Szene.dt))) {
            Blitz(k);
            ++Szene.Blitzzahl;
        }
        Landeblitz(aufschlag);
    }
    if (gelandet || LaufEndet(jetzt.x, jetzt.yWurf, Szene.xRechts, Szene.yUnten)) {
        f.T_Uhr->setzeIntervall(0);
        f.BB_Stop->hide();
        f.BB_los->show();
        ScheibenVerbergen(f);
        Q_EMIT f.anschluss->laufBeendet();
        return;
    }
    // One flash per tick at most, each at its own time, so late ticks catch up one by one.
    if (Szene.Blitzzahl <= double(t) / Szene.dt && Szene.Blitzzahl * double(Szene.dt) < ende) {
        Blitz(static_cast<float>(Szene.Blitzzahl * double(Szene.dt)));
        ++Szene.Blitzzahl;
    }
}

void TForm1::BB_StopClick()
{
    const bool lief = T_Uhr->intervall() != 0;
    const double t = double(Laufzeit()) / Szene.FaktZeit;
    T_Uhr->setzeIntervall(0);
    BB_los->show();
    BB_Stop->hide();
    ScheibenVerbergen(*this);
    if (lief)
        Q_EMIT anschluss->laufAngehalten(t, Szene.Blitzzahl);
}

void TForm1::BB_loeschenClick()
{
    wiederherstellung.Merke(*this);
    BildLoeschen(Zeichenziel.Bild);
    Rahmen();
    Messwerte().Leeren();
    Szene.BahnGezeigt = false;
    wiederherstellung.Geloescht(*this);
    Q_EMIT anschluss->bildGeloescht();
}
