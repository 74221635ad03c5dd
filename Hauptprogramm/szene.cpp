// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hauptprogramm/szene.h"

#include "Hauptprogramm/form1.h"
#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/raster.h"
#include "hilfsmittel/weltfenster.h"
#include "hilfsmittel/zeichner.h"
#include "modell/abbildung.h"
#include "modell/bewegung.h"
#include "modell/kennwerte.h"
#include "modell/laufplan.h"
#include "modell/laufzeilen.h"
#include "modell/messwerte.h"
#include "modell/zahltext.h"
#include "zeichnung/szenenzeichnung.h"

#include <QToolButton>
#include <array>
#include <cmath>
#include <limits>

// Turns the shared state in Szene into one set-up of the picture and adds a row of values for each
// flash drawn. Rahmen derives the visible bounds and Startgeschwindigkeit the velocity; LaufJetzt
// copies both, so they have to be current before a motion is computed. Nachzeichnen goes through
// that whole sequence at once, while a live run calls Blitz and Landeblitz one by one from its
// ticks. Everything that needs the world asks UmgebungJetzt, which keeps a run in the world it
// started in.
TSzene Szene;

namespace {

QString Zentimeter(float wert)
{
    return IntText(RundeGerade(wert), 0) + QStringLiteral("cm");
}

bool OhneZeiger(int grad)
{
    return grad == 0 || grad == 90;
}

// The parameters with the world the motions fall in now.
Parameter ParameterJetzt()
{
    // Parameterwerte reads the world the user has chosen; during a run that may already be a
    // different one, so g and k are replaced by those of the run.
    Parameter p = Parameterwerte(Szene);
    p.g = UmgebungJetzt().g;
    p.k = Widerstand(UmgebungJetzt());
    return p;
}

} // namespace

void Grundwerte()
{
    Szene.vgleichf = 200;
    Szene.dt = 0.1f;
    Szene.yMax = 150;
    Szene.Hoehe = 0;
    Szene.Winkel = 0;
    // No angle set by the user equals -1, so the next Rahmen takes the pointer as changed.
    Szene.WinkelAlt = -1;
    Szene.xUrsprung = 0.1f;
    Szene.yUrsprung = 0.1f;
    Szene.FaktZeit = 1;
    Szene.BahnGezeigt = false;
    Szene.umgebung = {};
}

Parameter Parameterwerte(const TSzene& szene)
{
    return {szene.vgleichf, szene.Winkel,   szene.Hoehe,      szene.yMax,
            szene.dt,       szene.FaktZeit, szene.umgebung.g, Widerstand(szene.umgebung)};
}

void Rahmen()
{
    TForm1& f = *Form1;
    // The origin's fraction counts from the top: with yMax 150 and yUrsprung 0.1 the picture
    // reaches from 15 cm above the origin to 135 cm below it, and the two always span yMax.
    Szene.yOben = static_cast<float>(double(Szene.yMax) * Szene.yUrsprung);
    f.L_yOben->setzeText(Zentimeter(Szene.yOben));
    Szene.yUnten = static_cast<float>(-(1.0 - Szene.yUrsprung) * Szene.yMax);
    f.L_yUnten->setzeText(Zentimeter(Szene.yUnten));
    SetzeGrenzenY(Szene.yOben, Szene.yUnten);

    Szene.xLinks = static_cast<float>(-double(Szene.xUrsprung) * WeltBreite());
    Szene.xRechts = static_cast<float>((1.0 - Szene.xUrsprung) * WeltBreite());
    f.L_xRechts->setzeText(Zentimeter(Szene.xRechts));
    f.L_xLinks->setzeText(Zentimeter(Szene.xLinks));
    SetzeGrenzenX(Szene.xLinks, Szene.xRechts);

    if (f.Auswahl().raster) {
        ZeichneRaster(Szene.xLinks, Szene.xRechts, Szene.yOben, Szene.yUnten);
    } else {
        f.L_X1->hide();
        f.L_x2->hide();
        f.L_y1->hide();
        f.L_Y2->hide();
    }

    Zeichner& bild = Bildzeichner();
    ZeichneAchsen(bild, Weltfenster, Szene.Hoehe);

    // Drawn by inversion, so drawing the old indicator again erases it.
    if (Szene.Winkel != Szene.WinkelAlt) {
        // Going from 30 to 45 degrees inverts the pointer at 30 once more and then draws the one
        // at 45. With an unchanged angle nothing may be drawn, since a second inversion would
        // remove the pointer.
        if (ZeigerGezeigt(Szene.WinkelAlt))
            bild.Richtungszeiger(Szene.WinkelAlt);
        if (!OhneZeiger(Szene.Winkel))
            bild.Richtungszeiger(Szene.Winkel);
        // Kept for 0 and 90 degrees too, although no pointer was drawn then; ZeigerGezeigt has to
        // tell these apart at the next change.
        Szene.WinkelAlt = Szene.Winkel;
    }

    const int rechtsDerYAchse = xBild(0) + 10;
    f.L_yUnten->move(rechtsDerYAchse, f.L_yUnten->y());
    f.L_yOben->move(rechtsDerYAchse, f.L_yOben->y());
    const int unterDerXAchse = yBild(0) + 10;
    f.L_xRechts->move(f.L_xRechts->x(), unterDerXAchse);
    f.L_xLinks->move(f.L_xLinks->x(), unterDerXAchse);
}

void Startgeschwindigkeit()
{
    const long double a = Bogenmass(Szene.Winkel);
    // For 200 cm/s at 30 degrees this gives vx of about 173.2 and vy of 100.
    Szene.vx = static_cast<float>(Szene.vgleichf * std::cos(a));
    Szene.vy = static_cast<float>(Szene.vgleichf * std::sin(a));
    const Geschwindigkeit genau = GenaueStartgeschwindigkeit(Szene.vgleichf, Szene.Winkel);
    Szene.vxGenau = genau.vx;
    Szene.vyGenau = genau.vy;
}

void Marke(float x, float y)
{
    Bildzeichner().Marke(x, y);
}

void Blitz(float t)
{
    // Must come before LaufJetzt, which only copies vx and vy and would otherwise use the velocity
    // of an earlier speed or angle.
    Startgeschwindigkeit();
    const int g = UmgebungJetzt().g;
    Messzeile werte = Blitzzeile(LaufJetzt(), t);
    werte.genau = GenauerAugenblick(Szene.vgleichf, Szene.Winkel, Blitzzeit(t), g);
    const Zeichenauswahl auswahl = Form1->Auswahl();
    Messwerte().Anfuegen(werte);
    ZeichneBlitz(Bildzeichner(), werte, auswahl, Szene.dt);
}

void Nachzeichnen()
{
    // A redraw needs both a run since the last clearing and the adapt button pressed; otherwise
    // the picture and the table stay as they are.
    if (!Szene.BahnGezeigt || !Form1->SB_Anpassen->isChecked())
        return;
    BildLoeschen(Zeichenziel.Bild);
    Rahmen();
    Startgeschwindigkeit();
    // Empties the table for the rows Blitz and Landeblitz append below, and needs the velocity
    // computed just before.
    Messwerte().Neu(Szene.vx, Szene.vy, Form1->Auswahl(), ParameterJetzt());
    // 21 flashes; stopped at the ground, the picture is the run's: every flash up to each
    // landing, then the landing's own, however many that are.
    Laufplan plan(LaufJetzt(), Laufplan::Art::Nachzeichnung);
    for (const Laufereignis& ereignis : plan.Bis()) {
        if (ereignis.art == Laufereignis::Art::Blitz)
            Blitz(ereignis.t);
        else if (ereignis.art == Laufereignis::Art::Landung)
            Landeblitz(ereignis.aufschlag);
    }
}

Laufwerte LaufJetzt()
{
    // Bounds and velocity are taken as they stand, so Rahmen and Startgeschwindigkeit must have
    // run for the current parameters.
    Laufwerte lauf{Szene.vx, Szene.vy, Szene.dt, Szene.FaktZeit, Szene.xRechts, Szene.yUnten};
    lauf.g = UmgebungJetzt().g;
    lauf.hoehe = Szene.Hoehe;
    const bool amBoden = Form1->AmBodenAnhalten();
    if (amBoden) {
        // Landing times are filled in only when the run stops at the ground. The double is kept
        // beside its float rounding because Landeblitz computes the exact row from it.
        lauf.landungGenau = BerechneKennwerte(ParameterJetzt()).flugzeit;
        lauf.landung = static_cast<float>(lauf.landungGenau);
    }
    lauf.luft = LuftbahnJetzt();
    if (lauf.luft && amBoden) {
        // If the path in air yields no landing time, both air fields keep their defaults.
        if (const std::optional<double> t = lauf.luft->landezeit(Szene.Hoehe)) {
            lauf.luftLandungGenau = *t;
            lauf.luftLandung = static_cast<float>(*t);
        }
    }
    return lauf;
}

const Umgebung& UmgebungJetzt()
{
    return Szene.laufumgebung ? *Szene.laufumgebung : Szene.umgebung;
}

std::optional<Luftbahn> LuftbahnJetzt()
{
    const Umgebung& umgebung = UmgebungJetzt();
    const double k = Widerstand(umgebung);
    // Written as a negation so that a NaN also counts as no air.
    if (!(k > 0))
        return std::nullopt;
    // Solved once per run or redraw: only a change of what it depends on solves it again.
    struct Gerechnet {
        std::array<double, 8> wofuer{};
        std::optional<Luftbahn> bahn;
    };
    static Gerechnet gerechnet;
    // Twenty intervals separate 21 flashes: at dt 0.1 that is 2 s.
    const float mindestens = static_cast<float>(20 * double(Szene.dt));
    // The key has to hold every value passed to LuftbahnFuer below. A further argument missing
    // here would let a path solved for other values be returned.
    const std::array<double, 8> wofuer{
        Szene.vxGenau,       Szene.vyGenau, double(umgebung.g), k,
        double(Szene.Hoehe), Szene.xRechts, Szene.yUnten,       mindestens};
    if (!gerechnet.bahn || gerechnet.wofuer != wofuer)
        gerechnet = {wofuer, LuftbahnFuer(Szene.vxGenau, Szene.vyGenau, umgebung.g, k, Szene.Hoehe,
                                          Szene.xRechts, Szene.yUnten, mindestens)};
    return gerechnet.bahn;
}

void Landeblitz(const Aufschlag& aufschlag)
{
    Startgeschwindigkeit();
    const int g = UmgebungJetzt().g;
    const Laufwerte lauf = LaufJetzt();
    Messzeile werte = Landezeile(lauf, aufschlag);
    // A landing in air is evaluated at its own landing time, one without air from the unrounded
    // flight time in lauf.
    werte.genau =
        aufschlag.luft
            ? GenauerAugenblick(Szene.vgleichf, Szene.Winkel, Landezeitpunkt(lauf, aufschlag), g)
            : GenaueLandung(Szene.vgleichf, Szene.Winkel, Szene.Hoehe, lauf.landungGenau, g);
    const Zeichenauswahl auswahl = Form1->Auswahl();
    Messwerte().Anfuegen(werte);
    ZeichneBlitz(Bildzeichner(), werte, auswahl, Szene.dt);
}
