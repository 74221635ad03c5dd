// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hauptprogramm/einstellungen.h"

#include "Hauptprogramm/form1.h"
#include "Hauptprogramm/szene.h"
#include "hilfsmittel/dateiausgabe.h"
#include "hilfsmittel/meldung.h"
#include "modell/einstellungsdatei.h"

#include <QCoreApplication>
#include <QDir>
#include <QToolButton>

namespace {

QString Filter()
{
    return QCoreApplication::translate("Einstellungen", "Parabolix-Einstellungen (*.parabolix)");
}

Einstellungen Jetzt(const TForm1& f)
{
    Einstellungen e;
    // The order must match the field list in TForm1::Startwerte, which reads these values by
    // index. dt is kept as a fraction but stored in hundredths: 0.1 becomes 10, rounded because a
    // float may lie just below the whole number.
    e.werte = {Szene.vgleichf,
               Szene.Winkel,
               Szene.Hoehe,
               Szene.yMax,
               static_cast<std::int32_t>(qRound(Szene.dt * 100)),
               Szene.FaktZeit};
    e.zeichnen.auswahl = f.Auswahl();
    e.zeichnen.anpassen = f.SB_Anpassen->isChecked();
    e.zeichnen.amBoden = f.AmBodenAnhalten();
    return e;
}

} // namespace

void EinstellungenSpeichern(TForm1& f)
{
    // The text is built before the call, so it holds the settings as they stood when saving was
    // asked for.
    SpeichereDatei(&f, QCoreApplication::translate("Einstellungen", "Einstellungen speichern"),
                   QCoreApplication::translate("Einstellungen", "wurf.parabolix"), Filter(),
                   QStringLiteral("parabolix"), Einstellungstext(Jetzt(f)));
}

void EinstellungenLaden(TForm1& f)
{
    const QString datei = Oeffnungsauswahl()(
        &f, QCoreApplication::translate("Einstellungen", "Einstellungen laden"), Filter());
    if (!datei.isEmpty())
        OeffneEinstellungen(f, datei);
}

bool OeffneEinstellungen(TForm1& f, const QString& datei)
{
    // Reading and parsing each report failure as a text, and the first one found ends up in the
    // same message. Nothing in the window has been touched by then.
    const Gelesen inhalt = LiesDatei(datei, EinstellungsdateiHoechstens);
    Einstellungslesung l;
    if (inhalt.grund.isEmpty())
        l = LiesEinstellungen(inhalt.daten);
    const QString grund = inhalt.grund.isEmpty() ? l.fehler : inhalt.grund;
    if (!grund.isEmpty()) {
        ZeigeFehler(QCoreApplication::translate("Einstellungen", "Einstellungen laden"),
                    QCoreApplication::translate("Einstellungen",
                                                "Die Datei „%1“ lässt sich nicht laden:\n%2")
                        .arg(QDir::toNativeSeparators(datei), grund));
        return false;
    }
    // The same settings keep the picture and its marks.
    const Einstellungen jetzt = Jetzt(f);
    // Starting from the current settings makes whatever the file leaves out count as unchanged: a
    // file with only an angle of 45 equals the present state if the angle is 45 already.
    Einstellungen neu = jetzt;
    for (int i = 0; i < einstellungen; ++i)
        if (const auto& wert = l.werte[std::size_t(i)])
            neu.werte[std::size_t(i)] = *wert;
    if (l.zeichnen)
        neu.zeichnen = *l.zeichnen;
    // Startwerte gets what the file gave rather than the merged set, so only those fields are
    // entered anew.
    if (!(neu == jetzt))
        f.Startwerte(l.werte, l.zeichnen);
    return true;
}

void Beginne(TForm1& f, const Befehlszeile& befehl)
{
    // The command line's values come first, so the file wins where both set the same one: 30 there
    // and 45 in the file ends at 45.
    f.Startwerte(befehl.werte, befehl.zeichnen);
    f.show();
    // Over the shown window, so a message about the file has its place.
    if (!befehl.datei.isEmpty())
        OeffneEinstellungen(f, befehl.datei);
}
