// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterricht/einstellungen.h"

#include "hilfsmittel/dateiausgabe.h"
#include "hilfsmittel/dateieingabe.h"
#include "hilfsmittel/meldung.h"
#include "modell/einstellungsdatei.h"
#include "modell/meldungstext.h"
#include "schnittstelle/hauptfenster.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QWidget>

namespace {

// Carries the settings between the main window and a settings file. Saving takes a snapshot of the
// window with Jetzt and writes it as text. Loading reads and parses the file, drops whatever the
// command line gives, and hands the rest to the window in a fixed order: world, values and ticks,
// origin. The menu and the program's start share OeffneEinstellungen, so both get the same checks
// and messages. No state is kept here: the window holds it, and its title is set after each
// success.
QString Filter()
{
    return QCoreApplication::translate("Einstellungen", "Parabolix-Einstellungen (*.parabolix)");
}

// Copies the window's state field by field. Saving writes this copy and OeffneEinstellungen
// compares against it, so a setting not copied here would be missing from saved files.
Einstellungen Jetzt(const Hauptfenster& f)
{
    const Fensterstand s = f.Stand();
    Einstellungen e;
    e.parameter = s.werte;
    e.zeichnen.auswahl = s.auswahl;
    e.zeichnen.anpassen = s.anpassen;
    e.zeichnen.amBoden = s.amBoden;
    e.zeichnen.flugbahn = s.flugbahn;
    e.zeichnen.kraeftig = s.kraeftig;
    e.umgebung = s.umgebung;
    e.ursprung = {s.xUrsprung, s.yUrsprung};
    return e;
}

QString Titel()
{
    return QCoreApplication::translate("Einstellungen", "Einstellungen laden");
}

// One message for all keys passed over: a few in its text, a long list in its details.
void MeldeUnbekannte(const QString& datei, const QStringList& unbekannt)
{
    // A file of 64 KiB may hold thousands; the first ones show what went wrong.
    constexpr qsizetype aufgezaehlt = 100;
    // mid() stops at the end of a shorter list, so up to 100 keys are listed whole; of 150, the
    // first 100 are listed and the line after them counts 50 more.
    QString liste = unbekannt.mid(0, aufgezaehlt).join(QLatin1Char('\n'));
    if (unbekannt.size() > aufgezaehlt)
        liste += QLatin1Char('\n') +
                 QCoreApplication::translate("Einstellungen", "… und %n weitere", nullptr,
                                             int(unbekannt.size() - aufgezaehlt));
    const QString text =
        QCoreApplication::translate("Einstellungen",
                                    "Die Datei „%1“ ist geladen, bis auf Schlüssel, die das "
                                    "Programm nicht kennt; es hat sie übergangen:")
            .arg(QDir::toNativeSeparators(datei));
    // Five keys stand in the message itself; from six on it gives only their number, and the list
    // goes to the details.
    constexpr qsizetype imText = 5;
    if (unbekannt.size() <= imText)
        ZeigeWarnung(Titel(), text + QLatin1Char('\n') + liste);
    else
        ZeigeWarnung(Titel(),
                     text + QLatin1Char('\n') +
                         QCoreApplication::translate("Einstellungen",
                                                     "%n Schlüssel, aufgeführt unter „Details“.",
                                                     nullptr, int(unbekannt.size())),
                     liste);
}

// The window's title names the settings file last opened or saved.
void ZeigeDateinamen(Hauptfenster& f, const QString& datei)
{
    f.Fenster().setWindowTitle(QStringLiteral("Parabolix – ") + Zitat(QFileInfo(datei).fileName()));
}

} // namespace

void EinstellungenSpeichern(Hauptfenster& f)
{
    QString gespeichert;
    // Made before SpeichereDatei is called, so the file holds the settings as they stood when
    // saving was asked for.
    const QByteArray text = Einstellungstext(Jetzt(f));
    const bool geschrieben = SpeichereDatei(
        &f.Fenster(), QCoreApplication::translate("Einstellungen", "Einstellungen speichern"),
        QCoreApplication::translate("Einstellungen", "wurf.parabolix"), Filter(),
        QStringLiteral("parabolix"), [&gespeichert, &text](const QString& name) {
            // The chosen name is known only inside this callback; it is kept for the title. Both
            // captures are references to locals, so the callback must not outlive this function.
            gespeichert = name;
            return text;
        });
    // Without a written file the title keeps the name it had.
    if (geschrieben)
        ZeigeDateinamen(f, gespeichert);
}

void EinstellungenLaden(Hauptfenster& f)
{
    const QString datei = Oeffnungsauswahl()(
        &f.Fenster(), QCoreApplication::translate("Einstellungen", "Einstellungen laden"),
        Filter());
    if (!datei.isEmpty())
        OeffneEinstellungen(f, datei);
}

bool OeffneEinstellungen(Hauptfenster& f, const QString& datei, const Befehlszeile* vorrang)
{
    // A non-empty `grund` means the reading failed; the parser is then skipped and `l` stays
    // empty.
    const Gelesen inhalt = LiesDatei(datei, EinstellungsdateiHoechstens);
    Einstellungslesung l;
    if (inhalt.grund.isEmpty())
        l = LiesEinstellungen(inhalt.daten);
    // One reason for both stages: the reading's if there is one, else the parser's, which is empty
    // on success.
    const QString grund = inhalt.grund.isEmpty() ? l.fehler : inhalt.grund;
    // This return comes before the first call that changes the window, so a file that fails leaves
    // values, ticks and title alone.
    if (!grund.isEmpty()) {
        ZeigeFehler(Titel(), QCoreApplication::translate(
                                 "Einstellungen", "Die Datei „%1“ lässt sich nicht laden:\n%2")
                                 .arg(QDir::toNativeSeparators(datei), grund));
        return false;
    }
    // A file names the world it was saved in, unless it is the Earth's without air.
    Umgebungsangabe welt = l.umgebung;
    // A missing key is filled in rather than left out, so such a file brings back the Earth's g,
    // or no air, even when the window shows another world. This must come before the command
    // line's turn, or it would refill what is emptied there.
    welt.g = welt.g.value_or(erdG);
    welt.luft = welt.luft.value_or(Luft::ohne);
    // What the command line gives stands, whatever the file says.
    if (vorrang) {
        if (vorrang->umgebung.g)
            welt.g.reset();
        if (vorrang->umgebung.luft)
            welt.luft.reset();
        // Both arrays share one index, the setting's number, so `vorrang->werte` must be at least
        // as long as `l.werte`.
        for (std::size_t i = 0; i < l.werte.size(); ++i)
            if (vorrang->werte[i])
                l.werte[i].reset();
        // The ticks count as one unit: if the command line gives them, none of the file's are
        // taken.
        if (vorrang->zeichnen)
            l.zeichnen.reset();
        if (vorrang->ursprung)
            l.ursprung.reset();
    }
    // The same settings keep the picture and its marks.
    const Einstellungen jetzt = Jetzt(f);
    // Starts from the present state and takes over only what the file gives, so an absent key
    // compares as unchanged. For values and ticks it serves the comparison alone; the window gets
    // `l.werte` and `l.zeichnen` themselves.
    Einstellungen neu = jetzt;
    for (const Wertebereich& b : wertebereiche)
        if (const auto& wert = l.werte[std::size_t(b.einstellung)])
            SetzeFeldwert(neu.parameter, b.einstellung, *wert);
    if (l.zeichnen)
        neu.zeichnen = *l.zeichnen;
    neu.umgebung = welt.Auf(jetzt.umgebung);
    if (neu.umgebung != jetzt.umgebung)
        f.SetzeUmgebung(neu.umgebung);
    if (!(neu.parameter == jetzt.parameter && neu.zeichnen == jetzt.zeichnen))
        f.SetzeWerte(l.werte, l.zeichnen);
    // Without the key the origin stays where it is.
    if (l.ursprung)
        f.SetzeUrsprung(*l.ursprung);
    // Set before the message below, so the title already names the file while the message is read.
    // Unknown keys do not make the loading fail.
    ZeigeDateinamen(f, datei);
    if (!l.unbekannt.isEmpty())
        MeldeUnbekannte(datei, l.unbekannt);
    return true;
}

// The file comes last but gets `befehl` as `vorrang`, so it cannot override the values set here.
// If it fails to load, the command line's values stay and the program runs on.
void Beginne(Hauptfenster& f, const Befehlszeile& befehl)
{
    f.SetzeUmgebung(befehl.umgebung.Auf(f.Stand().umgebung));
    f.SetzeWerte(befehl.werte, befehl.zeichnen);
    if (befehl.ursprung)
        f.SetzeUrsprung(*befehl.ursprung);
    f.Fenster().show();
    // Over the shown window, so a message about the file has its place.
    if (!befehl.datei.isEmpty())
        OeffneEinstellungen(f, befehl.datei, &befehl);
}
