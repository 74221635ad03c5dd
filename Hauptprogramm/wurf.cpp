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

#include <QPushButton>
#include <limits>

namespace {

// Shared by "Stop" and the end of a run, which differ only in the order of the two buttons.
void ScheibenVerbergen(TForm1& f)
{
    f.SH_Ueberl->hide();
    f.Sh_Fall->hide();
    f.SH_Gleichf->hide();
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
    // Stopping at the ground, the tick that passes the landing shows the landing itself.
    const float landung =
        f.AmBodenAnhalten() ? Landezeit() : std::numeric_limits<float>::infinity();
    const bool gelandet = t >= landung;
    if (gelandet)
        t = landung;
    const int g = Szene.umgebung.g;
    const Messzeile jetzt = gelandet ? Landung(Szene.vx, Szene.vy, t, Szene.Hoehe, g)
                                     : Augenblick(Szene.vx, Szene.vy, t, g);
    const Zeichenauswahl auswahl = f.Auswahl();
    ZeichneScheiben(Bildzeichner(), jetzt, auswahl);
    Q_EMIT f.anschluss->schritt(double(t));

    if (gelandet) {
        // The flashes still due before the landing, then the landing's own.
        for (auto k = static_cast<float>(Szene.Blitzzahl * double(Szene.dt)); k < landung;
             k = static_cast<float>(Szene.Blitzzahl * double(Szene.dt))) {
            Blitz(k);
            ++Szene.Blitzzahl;
        }
        Landeblitz(landung);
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
    if (Szene.Blitzzahl <= double(t) / Szene.dt) {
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
