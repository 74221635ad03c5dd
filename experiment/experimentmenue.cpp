// SPDX-License-Identifier: GPL-3.0-or-later
#include "experiment/experimentmenue.h"

#include "experiment/anpassungsfenster.h"
#include "hilfsmittel/dateiausgabe.h"
#include "hilfsmittel/dateieingabe.h"
#include "hilfsmittel/meldung.h"
#include "modell/messreihenstand.h"
#include "schnittstelle/hauptfenster.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLocale>
#include <QMenu>

namespace {

// Builds the menu entries that bring a measured series into the shared Messreihenstand, save it,
// fit it and remove it. File and clipboard both end in NimmMessreiheAuf, which parses the text,
// asks for the unit if the parser reports none, and replaces the series only once parsing has
// succeeded. The state's geaendert signal then decides which entries are enabled. The entries'
// lambdas hold references to the window and the state, so both must outlive the menu.
std::optional<Laengeneinheit> FrageEinheit(QWidget* eltern)
{
    const QStringList einheiten{QStringLiteral("m"), QStringLiteral("cm"), QStringLiteral("mm")};
    bool ok = false;
    const QString wahl = QInputDialog::getItem(
        eltern, QCoreApplication::translate("Experiment", "Einheit der Messreihe"),
        QCoreApplication::translate("Experiment",
                                    "Die Messreihe nennt keine Einheit. x und y sind in:"),
        einheiten, 0, false, &ok);
    if (!ok)
        return std::nullopt;
    // In the order of the strings in `einheiten`, because the index of the chosen text picks the
    // unit: "cm" has index 1 and gives Laengeneinheit::cm. A change to one list needs the same
    // change in the other.
    static constexpr Laengeneinheit art[] = {Laengeneinheit::m, Laengeneinheit::cm,
                                             Laengeneinheit::mm};
    // indexOf gives -1 for a text that is not in the list; max raises that to 0, metres, so the
    // array is not read before its start.
    return art[std::max<qsizetype>(0, einheiten.indexOf(wahl))];
}

void SpeichereMessreihe(Hauptfenster& f, const Messreihenstand& stand)
{
    // With the byte order mark, as the value table: spreadsheets then read it as UTF-8.
    const QByteArray csv = "\xEF\xBB\xBF" + MessreiheText(stand.reihe(), QLocale()).toUtf8();
    SpeichereDatei(&f.Fenster(), QCoreApplication::translate("Experiment", "Messreihe speichern"),
                   QCoreApplication::translate("Experiment", "messreihe.csv"),
                   QCoreApplication::translate("Experiment", "CSV-Datei (*.csv)"),
                   QStringLiteral("csv"), csv);
}

} // namespace

Einheitswahl& Einheitsfrage()
{
    // Handed out by reference, so an assignment through Einheitsfrage() replaces the question for
    // every later caller.
    static Einheitswahl wahl = FrageEinheit;
    return wahl;
}

bool NimmMessreiheAuf(Hauptfenster& fenster, Messreihenstand& stand, const QString& text,
                      const QString& titel)
{
    Messreihenlesung gelesen = LiesMessreihe(text);
    // A parse error takes precedence: such a text is reported below without first asking for a
    // unit.
    if (gelesen.fehler.isEmpty() && gelesen.einheitFehlt) {
        const std::optional<Laengeneinheit> einheit = Einheitsfrage()(&fenster.Fenster());
        // Cancelling is no error: no message appears and the series held so far stays.
        if (!einheit)
            return false;
        // The same text is parsed again from the start, so this result also replaces the error and
        // the count of skipped lines from the first pass.
        gelesen = LiesMessreihe(text, einheit);
    }
    if (!gelesen.fehler.isEmpty()) {
        ZeigeFehler(titel, gelesen.fehler);
        return false;
    }
    // Reached only without an error, so a text that fails leaves the former series in place.
    stand.Setze(AmUrsprung(gelesen.punkte));
    // Skipped lines are only a hint, given after the series is set; the result is still true.
    if (gelesen.uebersprungen > 0)
        ZeigeHinweis(titel, QCoreApplication::translate("Experiment",
                                                        "Zeilen ohne x oder y übersprungen: %1")
                                .arg(gelesen.uebersprungen));
    return true;
}

bool OeffneMessreihe(Hauptfenster& fenster, Messreihenstand& stand, const QString& datei)
{
    const QString titel = QCoreApplication::translate("Experiment", "Messreihe öffnen");
    const Gelesen inhalt = LiesDatei(datei, MessreihendateiHoechstens);
    if (!inhalt.grund.isEmpty()) {
        ZeigeFehler(titel, QCoreApplication::translate(
                               "Experiment", "Die Datei „%1“ lässt sich nicht öffnen:\n%2")
                               .arg(QDir::toNativeSeparators(datei), inhalt.grund));
        return false;
    }
    // Bytes that are not valid UTF-8 do not fail here: Qt turns them into replacement characters,
    // and the parser judges the result.
    return NimmMessreiheAuf(fenster, stand, QString::fromUtf8(inhalt.daten), titel);
}

QMenu* Experimentmenue(Hauptfenster& fenster, Messreihenstand& stand, QWidget* eltern)
{
    Hauptfenster& f = fenster;
    auto* menue = new QMenu(QCoreApplication::translate("Experiment", "E&xperiment"), eltern);
    QObject::connect(
        menue->addAction(QCoreApplication::translate("Experiment", "Messreihe ö&ffnen …")),
        &QAction::triggered, menue, [&f, &stand] {
            const QString datei = Oeffnungsauswahl()(
                &f.Fenster(), QCoreApplication::translate("Experiment", "Messreihe öffnen"),
                QCoreApplication::translate("Experiment", "Messreihen (*.csv *.tsv *.txt)"));
            // An empty name means that no file was chosen, so nothing happens and no message
            // appears.
            if (!datei.isEmpty())
                OeffneMessreihe(f, stand, datei);
        });
    QObject::connect(
        menue->addAction(
            QCoreApplication::translate("Experiment", "Messreihe aus der &Zwischenablage")),
        &QAction::triggered, menue, [&f, &stand] {
            const QString titel =
                QCoreApplication::translate("Experiment", "Messreihe aus der Zwischenablage");
            const QString text = QGuiApplication::clipboard()->text();
            // The limit for files serves here too, but size() counts UTF-16 units and not bytes.
            // It is checked before trimmed(), which may copy the text.
            if (text.size() > MessreihendateiHoechstens)
                ZeigeFehler(titel, QCoreApplication::translate(
                                       "Experiment", "Der Text in der Zwischenablage ist zu lang "
                                                     "für eine Messreihe."));
            else if (text.trimmed().isEmpty())
                ZeigeFehler(titel, QCoreApplication::translate(
                                       "Experiment", "Die Zwischenablage enthält keinen Text."));
            else
                NimmMessreiheAuf(f, stand, text, titel);
        });
    QAction* speichern =
        menue->addAction(QCoreApplication::translate("Experiment", "Messreihe &speichern …"));
    QObject::connect(speichern, &QAction::triggered, menue,
                     [&f, &stand] { SpeichereMessreihe(f, stand); });
    QAction* anpassen =
        menue->addAction(QCoreApplication::translate("Experiment", "Modell &anpassen …"));
    QObject::connect(anpassen, &QAction::triggered, menue,
                     [&f, &stand] { ZeigeAnpassung(f, stand); });
    QAction* entfernen =
        menue->addAction(QCoreApplication::translate("Experiment", "Messreihe &entfernen"));
    QObject::connect(entfernen, &QAction::triggered, &stand, &Messreihenstand::Entferne);
    // The three actions are captured as pointers by value because this lambda is called again long
    // after the function has returned.
    const auto folgen = [&stand, speichern, anpassen, entfernen] {
        for (QAction* eintrag : {speichern, anpassen, entfernen})
            eintrag->setEnabled(!stand.leer());
    };
    // The signal comes only with a change, so the state at the start has to be applied once by
    // hand.
    folgen();
    // The menu owns the three actions and is the context here, so the connection ends with them.
    QObject::connect(&stand, &Messreihenstand::geaendert, menue, folgen);
    return menue;
}
