// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/hilfetext.h"
#include "hilfsmittel/beschriftung.h"
#include "hilfsmittel/bildfeld.h"
#include "hilfsmittel/scheibe.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QToolButton>

// Names for screen readers: the parameter with its unit, so a field and its scroll bar are
// told apart, and the two "Verbindung" boxes say which motion they join.
void TForm1::SetzeZugang()
{
    TForm1& f = *this;
    // Each row ties a field, its scroll bar and its caption to one source text. QT_TRANSLATE_NOOP
    // leaves the text as it is and only marks it for the translation files under "TForm1", so the
    // context here must stay the one TForm1::tr looks up below.
    const struct {
        QLineEdit* feld;
        QScrollBar* schieber;
        QLabel* beschriftung;
        const char* name;
    } parameter[] = {
        {f.E_vgleichf, f.SB_vgleichf, f.Label1,
         QT_TRANSLATE_NOOP("TForm1", "Geschwindigkeit in cm/s")},
        {f.E_Winkel, f.SB_Winkel, f.StaticText1,
         QT_TRANSLATE_NOOP("TForm1", "Startwinkel in Grad")},
        {f.E_Hoehe, f.SB_Hoehe, f.StaticText2, QT_TRANSLATE_NOOP("TForm1", "Starthöhe in cm")},
        {f.E_yMax, f.SB_yMax, f.Label5, QT_TRANSLATE_NOOP("TForm1", "Bildhöhe in cm")},
        {f.E_dt, f.SB_dt, f.Label4, QT_TRANSLATE_NOOP("TForm1", "Blitzabstand in 1/100 s")},
        {f.E_FaktZeit, f.SB_FaktZeit, f.Label2, QT_TRANSLATE_NOOP("TForm1", "Zeitlupenfaktor")},
    };
    for (const auto& p : parameter) {
        // Translated when this runs, not when the table is written, so the name follows the
        // translator installed at the time of the call.
        const QString name = TForm1::tr(p.name);
        p.feld->setAccessibleName(name);
        // The scroll bar's name is built from the field's: "Startwinkel in Grad" becomes
        // "Startwinkel in Grad, Schieber", so the two cannot drift apart.
        p.schieber->setAccessibleName(TForm1::tr("%1, Schieber").arg(name));
        // The captions carry no "&", so this links label and field without adding a shortcut.
        p.beschriftung->setBuddy(p.feld);
    }

    f.Image1->setAccessibleName(TForm1::tr("Stroboskopbild"));
    // Every label gets a short name and a pattern with a place for a value. The four patterns for
    // the picture's edges add no unit after %1, the four for the grid lines add "cm".
    const struct {
        Beschriftung* beschriftung;
        const char* name;
        const char* muster;
    } beschriftungen[] = {
        {f.L_yOben, QT_TRANSLATE_NOOP("TForm1", "oberer Bildrand"),
         QT_TRANSLATE_NOOP("TForm1", "oberer Bildrand bei %1")},
        {f.L_yUnten, QT_TRANSLATE_NOOP("TForm1", "unterer Bildrand"),
         QT_TRANSLATE_NOOP("TForm1", "unterer Bildrand bei %1")},
        {f.L_xRechts, QT_TRANSLATE_NOOP("TForm1", "rechter Bildrand"),
         QT_TRANSLATE_NOOP("TForm1", "rechter Bildrand bei %1")},
        {f.L_xLinks, QT_TRANSLATE_NOOP("TForm1", "linker Bildrand"),
         QT_TRANSLATE_NOOP("TForm1", "linker Bildrand bei %1")},
        {f.L_X1, QT_TRANSLATE_NOOP("TForm1", "Rasterlinie rechts"),
         QT_TRANSLATE_NOOP("TForm1", "Rasterlinie rechts bei %1 cm")},
        {f.L_x2, QT_TRANSLATE_NOOP("TForm1", "Rasterlinie links"),
         QT_TRANSLATE_NOOP("TForm1", "Rasterlinie links bei %1 cm")},
        {f.L_y1, QT_TRANSLATE_NOOP("TForm1", "Rasterlinie oben"),
         QT_TRANSLATE_NOOP("TForm1", "Rasterlinie oben bei %1 cm")},
        {f.L_Y2, QT_TRANSLATE_NOOP("TForm1", "Rasterlinie unten"),
         QT_TRANSLATE_NOOP("TForm1", "Rasterlinie unten bei %1 cm")},
    };
    // The pattern is handed over with its %1 still open, so a translation has to keep that
    // placeholder.
    for (const auto& b : beschriftungen)
        b.beschriftung->setzeZugang(TForm1::tr(b.name), TForm1::tr(b.muster));
    // Only the name to start with: while the grid is chosen, Image1MouseMove replaces it with the
    // position at each mouse move. Calling this method again puts the plain name back until the
    // next move.
    f.L_Koordinaten->setAccessibleName(TForm1::tr("Mausposition"));
    f.SH_Ueberl->setAccessibleName(TForm1::tr("Scheibe des Wurfs"));
    f.Sh_Fall->setAccessibleName(TForm1::tr("Scheibe der Fallbewegung"));
    f.SH_Gleichf->setAccessibleName(TForm1::tr("Scheibe der gleichförmigen Bewegung"));
    f.SH_Luft->setAccessibleName(TForm1::tr("Scheibe des Wurfs mit Luftwiderstand"));
    f.Memo1->setAccessibleName(TForm1::tr("Hinweistext"));
    f.Memo1->verticalScrollBar()->setAccessibleName(TForm1::tr("Hinweistext, Schieber"));
    f.Memo1->horizontalScrollBar()->setAccessibleName(
        TForm1::tr("Hinweistext, waagrechter Schieber"));
    f.Markenzeichen->setAccessibleName(TForm1::tr("Parabolix-Logo"));

    // BB_losClick hides this button and shows BB_Stop, and the end of a run swaps them back, so
    // each name says what pressing that button does.
    f.BB_los->setAccessibleName(TForm1::tr("Los! Wurf starten"));
    f.BB_Stop->setAccessibleName(TForm1::tr("Stop, Wurf anhalten"));
    // One name covers both directions, so it needs no change when the hint is shown or hidden.
    f.BB_Hilfe->setAccessibleName(TForm1::tr("Hinweis ein- oder ausblenden"));
    f.BitBtn1->setAccessibleName(TForm1::tr("Ende, Programm beenden"));
    f.BB_loeschen->setAccessibleName(TForm1::tr("Bild löschen"));
    f.GB_Kurvenauswahl->setAccessibleName(TForm1::tr("Zeichnen"));
    f.SB_Anpassen->setAccessibleName(TForm1::tr("Bild bei Änderungen anpassen"));
    // The names say what a box draws, not whether it is ticked; Qt reports the checked state to
    // the screen reader itself.
    f.CB_gleichf->setAccessibleName(TForm1::tr("gleichförmige Bewegung zeichnen"));
    f.CB_Fall->setAccessibleName(TForm1::tr("Fallbewegung zeichnen"));
    f.CB_Ueberl->setAccessibleName(TForm1::tr("Überlagerung zeichnen"));
    f.CB_VerbGleich->setAccessibleName(TForm1::tr("Verbindungslinien zur gleichförmigen Bewegung"));
    f.CB_VerbFall->setAccessibleName(TForm1::tr("Verbindungslinien zur Fallbewegung"));
    f.CB_Raster->setAccessibleName(TForm1::tr("Raster zeichnen"));
}
