// SPDX-License-Identifier: GPL-3.0-or-later
// Showing the parameters, and taking them from the scroll bars. Setting a control's value
// runs its change handler at once when the value really changes; the first picture arises
// from that cascade.
#include "Hauptprogramm/benutzeraktion.h"
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "hilfsmittel/weltfenster.h"
#include "modell/abbildung.h"
#include "modell/zahltext.h"
#include "schnittstelle/hauptfenster.h"

#include <QLineEdit>
#include <QScrollBar>

namespace {

int Hundertstel(float dt)
{
    return static_cast<int>(RundeGerade(double(dt) * 100));
}

void Zeige(QLineEdit* feld, QScrollBar* balken, int wert)
{
    feld->setText(IntText(wert, 0));
    balken->setValue(wert);
}

} // namespace

void Anzeigen()
{
    const Benutzeraktion aktion;
    TForm1& f = *Form1;
    {
        // A change handler run from here shows the values again, nested; the redraw below
        // clears what its redraw would draw.
        const NachzeichnenFolgt folgt;
        Zeige(f.E_vgleichf, f.SB_vgleichf, Szene.vgleichf);
        // The handlers above may have changed dt; read it afresh for each control.
        f.E_dt->setText(IntText(Hundertstel(Szene.dt), 0));
        f.SB_dt->setValue(Hundertstel(Szene.dt));
        Zeige(f.E_yMax, f.SB_yMax, Szene.yMax);
        Zeige(f.E_Hoehe, f.SB_Hoehe, Szene.Hoehe);
        Zeige(f.E_Winkel, f.SB_Winkel, Szene.Winkel);
        Zeige(f.E_FaktZeit, f.SB_FaktZeit, Szene.FaktZeit);
    }
    if (!NachzeichnenFolgt::Ueberfluessig())
        Nachzeichnen();
    Benutzeraktion::WerteGeaendert();
}

void TForm1::SB_vgleichfChange()
{
    const Benutzeraktion aktion;
    Szene.vgleichf = SB_vgleichf->value();
    Anzeigen();
    Rahmen();
}

void TForm1::SB_WinkelChange()
{
    const Benutzeraktion aktion;
    Szene.Winkel = SB_Winkel->value();
    Anzeigen();
    Rahmen();
}

void TForm1::SB_HoeheChange()
{
    const Benutzeraktion aktion;
    Szene.Hoehe = SB_Hoehe->value();
    Anzeigen();
}

void TForm1::SB_yMaxChange()
{
    const Benutzeraktion aktion;
    Szene.yMax = SB_yMax->value();
    BildLoeschen(Zeichenziel.Bild);
    Rahmen();
    Anzeigen();
}

void TForm1::SB_dtChange()
{
    const Benutzeraktion aktion;
    Szene.dt = static_cast<float>(SB_dt->value() * 0.01);
    Anzeigen();
}

void TForm1::SB_FaktZeitChange()
{
    const Benutzeraktion aktion;
    Szene.FaktZeit = SB_FaktZeit->value();
    Anzeigen();
}

void TForm1::E_HoeheChange()
{
    Rahmen();
}
