// SPDX-License-Identifier: GPL-3.0-or-later
#include "unterricht/diagramme.h"

#include "hilfsmittel/meldung.h"
#include "modell/messreihenstand.h"
#include "modell/messwerte.h"
#include "schnittstelle/diagrammschnittstelle.h"
#include "schnittstelle/hauptfenster.h"
#include "unterricht/diagrammdienste.h"
#include "unterricht/nebenfenster.h"
#include "unterricht/wurfvergleich.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QJsonObject>
#include <QJsonValue>
#include <QPluginLoader>
#include <QPointer>
#include <QWidget>
#include <memory>

namespace {

// Opens the one diagram window, whose code comes from a plug-in loaded on first use.
// ZeigeDiagramme asks NeueAnzeige for a window when none is open; that finds the file with Modul,
// checks and loads it with ModulAus, and hands the module two adapters through which it reads the
// value table, the series and the kept throws. Afterwards signals from the program's objects are
// passed on as calls to the display. A step that fails shows its own message and returns null or
// an empty text, so callers just stop. The folder set here is read at each search for the module.
QString modulverzeichnis; // set by tests; empty: the usual place

// Owned by the window it serves, like the series.
class Tabellenquelle final : public QObject, public Messtabelle
{
public:
    Tabellenquelle(const TMesswerte& tabelle, const Wurfvergleich* vergleich)
        : m_tabelle(tabelle)
        , m_vergleich(vergleich)
    {
    }
    const std::vector<Messzeile>& Zeilen() const override { return m_tabelle.zeilen(); }
    float vx() const override { return m_tabelle.vx(); }
    float vy() const override { return m_tabelle.vy(); }
    int g() const override { return m_tabelle.g(); }
    // Gives 0 while the table has no throw.
    int Hoehe() const override { return m_tabelle.wurf() ? m_tabelle.wurf()->Hoehe : 0; }
    double k() const override { return m_tabelle.k(); }
    const Zeichenauswahl& Auswahl() const override { return m_tabelle.auswahl(); }
    std::vector<Vergleichswurf> Vergleichswuerfe() const override
    {
        std::vector<Vergleichswurf> wuerfe;
        if (!m_vergleich)
            return wuerfe;
        // Empty places are skipped but still count, so a throw keeps its number and colour: with
        // places 0 and 2 filled, the numbers are 1 and 3. wurffarben must have a colour for each
        // place.
        const auto& plaetze = m_vergleich->behalten().Plaetze();
        for (std::size_t i = 0; i < plaetze.size(); ++i) {
            if (!plaetze[i])
                continue;
            const BehaltenerWurf& w = *plaetze[i];
            // The ideal throw's marks, or the one's in air where only it was drawn.
            const bool ideal = !w.marken.isEmpty();
            const QList<QPointF>& orte = ideal ? w.marken : w.ringe;
            const QList<double>& zeiten = ideal ? w.zeiten : w.luftzeiten;
            Vergleichswurf v{int(i) + 1, wurffarben[i], {}, {}};
            // Stops at the shorter list, so five positions with four times give four points. Each
            // point pairs the time with x in one curve and with y in the other.
            for (qsizetype j = 0; j < orte.size() && j < zeiten.size(); ++j) {
                v.xt.append({zeiten[j], orte[j].x()});
                v.yt.append({zeiten[j], orte[j].y()});
            }
            wuerfe.push_back(std::move(v));
        }
        return wuerfe;
    }

private:
    // A plain reference: the table must outlive this object, and so the diagram window that owns
    // it.
    const TMesswerte& m_tabelle;
    // Turns null when the comparison is destroyed; Vergleichswuerfe then returns an empty list.
    QPointer<const Wurfvergleich> m_vergleich;
};

// Owned by the window it serves; the series may go first, with the main window's objects.
class Reihenquelle final : public QObject, public Messreihenquelle
{
public:
    explicit Reihenquelle(const Messreihenstand* reihe)
        : m_reihe(reihe)
    {
    }
    const QList<Messpunkt>& Punkte() const override
    {
        // Static because a reference is returned; a local empty series would be gone by the time
        // the caller reads it.
        static const Messreihe keine;
        return m_reihe ? m_reihe->reihe() : keine;
    }
    const QList<double>& Abstaende() const override
    {
        static const QList<double> keine;
        return m_reihe ? m_reihe->abstaende() : keine;
    }

private:
    QPointer<const Messreihenstand> m_reihe;
};

QString Titel()
{
    return QCoreApplication::translate("Diagramme", "Diagramme");
}

QString Nativ(const QString& pfad)
{
    return QDir::toNativeSeparators(pfad);
}

// The message for a file that is no module at all, with Qt's reason.
void KeineBibliothek(const QString& pfad, const QString& fehler)
{
    ZeigeFehler(Titel(), QCoreApplication::translate(
                             "Diagramme", "„%1“ ist keine Bibliothek, die sich als "
                                          "Zusatzmodul für die Diagramme laden lässt:\n%2")
                             .arg(Nativ(pfad), fehler));
}

// The plug-in object of the module at `pfad`, or null after a message why not. The module's
// data are read from the file first: a module not of this program's interface and version is
// refused before any of its code runs. A loaded module is never unloaded: the window's code
// must stay while the window lives, and a refused one may have left its marks in Qt.
Diagrammmodul* ModulAus(const QString& pfad)
{
    QPluginLoader lader(pfad);
    const QJsonObject angaben = lader.metaData();
    // A file that Qt cannot read as a plug-in has no metadata at all, and the loader then knows
    // the reason.
    if (angaben.isEmpty()) {
        KeineBibliothek(pfad, lader.errorString());
        return nullptr;
    }
    // Used twice: when the file names another interface, and when the loaded object turns out not
    // to implement the one it named.
    const auto keinModul = [&] {
        ZeigeFehler(Titel(), QCoreApplication::translate(
                                 "Diagramme", "„%1“ ist kein Zusatzmodul für die Diagramme: Der "
                                              "Bibliothek fehlt der Einstieg „%2“.")
                                 .arg(Nativ(pfad), QLatin1String(PARABOLIX_DIAGRAMMMODUL_IID)));
    };
    if (angaben.value(QLatin1String("IID")).toString() !=
        QLatin1String(PARABOLIX_DIAGRAMMMODUL_IID)) {
        keinModul();
        return nullptr;
    }
    // The module's own details lie one level down, under "MetaData". A missing key gives an
    // undefined value instead of an error, which the isDouble check catches along with a version
    // that is not a number.
    const QJsonValue version = angaben.value(QLatin1String("MetaData"))
                                   .toObject()
                                   .value(QLatin1String(DiagrammversionSchluessel));
    if (!version.isDouble()) {
        ZeigeFehler(Titel(), QCoreApplication::translate(
                                 "Diagramme", "„%1“ ist kein Zusatzmodul für die Diagramme: "
                                              "Seinen Angaben fehlt die Version der Schnittstelle.")
                                 .arg(Nativ(pfad)));
        return nullptr;
    }
    // Only the exact version passes. If the program had 3, a module with 2 would be refused, and
    // so would one with 4.
    if (const double seine = version.toDouble(); seine != DiagrammSchnittstellenVersion) {
        ZeigeFehler(Titel(),
                    QCoreApplication::translate(
                        "Diagramme",
                        "Das Zusatzmodul für die Diagramme „%1“ gehört zu einer anderen Version "
                        "von Parabolix (Schnittstelle %2, dieses Programm braucht %3). Programm "
                        "und Modul müssen aus demselben Paket stammen.")
                        .arg(Nativ(pfad), QString::number(seine),
                             QString::number(DiagrammSchnittstellenVersion)));
        return nullptr;
    }
    // The first line that loads the library and runs code from it, so all checks on the metadata
    // must stay above it.
    QObject* objekt = lader.instance();
    if (!objekt) {
        const QString fehler = lader.errorString();
        // Qt Charts is the one library the module needs beyond the program's own.
        if (fehler.contains(QLatin1String("libQt6Charts")))
            ZeigeFehler(Titel(),
                        QCoreApplication::translate(
                            "Diagramme",
                            "Das Zusatzmodul für die Diagramme konnte nicht geladen "
                            "werden:\n%1\n\nIst Qt Charts (Paket libqt6charts6) installiert?")
                            .arg(fehler));
        else
            KeineBibliothek(pfad, fehler);
        return nullptr;
    }
    // Qt's loader keeps this object and gives the same one at a later load, so callers must not
    // delete it.
    auto* modul = qobject_cast<Diagrammmodul*>(objekt);
    if (!modul)
        keinModul();
    return modul;
}

// The module's file, or an empty text after a message where it was looked for.
QString Modul()
{
    // A folder set by SetzeModulverzeichnis bypasses the rules of Modulpfad entirely.
    const QString pfad =
        modulverzeichnis.isEmpty()
            ? Modulpfad(QCoreApplication::applicationFilePath())
            : QDir(modulverzeichnis).filePath(QStringLiteral(PARABOLIX_DIAGRAMMODUL));
    // Tests only that something is there; whether it is a usable module is for ModulAus to find
    // out.
    if (QFileInfo::exists(pfad))
        return pfad;
    ZeigeFehler(Titel(), QCoreApplication::translate(
                             "Diagramme",
                             "Das Zusatzmodul für die Diagramme wurde nicht gefunden. Gesucht:\n%1")
                             .arg(Nativ(pfad)));
    return {};
}

// The window from the module, or null after a message.
Diagrammanzeige* NeueAnzeige(const TMesswerte& tabelle, QWidget* hauptfenster,
                             const Messreihenstand* reihe, const Wurfvergleich* vergleich)
{
    const QString pfad = Modul();
    if (pfad.isEmpty())
        return nullptr;
    Diagrammmodul* modul = ModulAus(pfad);
    if (!modul)
        return nullptr;
    // The window that will own the two sources does not exist yet. Until it does, the unique
    // pointers delete them if the function returns early.
    auto quelle = std::make_unique<Tabellenquelle>(tabelle, vergleich);
    auto reihenquelle = std::make_unique<Reihenquelle>(reihe);
    Diagrammanzeige* anzeige =
        modul->NeueAnzeige(*quelle, *reihenquelle, ProgrammDiagrammdienste(), hauptfenster);
    if (!anzeige || !anzeige->Fenster()) {
        ZeigeFehler(Titel(), QCoreApplication::translate(
                                 "Diagramme", "Das Zusatzmodul für die Diagramme „%1“ konnte das "
                                              "Fenster nicht anlegen.")
                                 .arg(Nativ(pfad)));
        return nullptr;
    }
    // From here the window owns both sources and deletes them as its children, so the module may
    // read them for as long as its window lives.
    quelle.release()->setParent(anzeige->Fenster());
    reihenquelle.release()->setParent(anzeige->Fenster());
    return anzeige;
}

} // namespace

QString Modulpfad(const QString& programmdatei)
{
    const QString installiert = QStringLiteral(PARABOLIX_MODULORDNER "/" PARABOLIX_DIAGRAMMODUL);
    // Follows links first, so a link in another folder to the installed program counts as the
    // installed program. The result is empty when the file does not exist, and then the installed
    // module is the answer.
    const QString echt = QFileInfo(programmdatei).canonicalFilePath();
    if (echt.isEmpty())
        return installiert;
    const QDir ordner = QFileInfo(echt).absoluteDir();
    // The installed program never takes a module beside it, marked or not.
    if (ordner == QDir(QStringLiteral(PARABOLIX_PROGRAMMORDNER)))
        return installiert;
    const QString daneben = ordner.filePath(QStringLiteral(PARABOLIX_DIAGRAMMODUL));
    // Both must be regular files. A marker without a module beside it still leads to the installed
    // path, as does a module without a marker.
    if (QFileInfo(ordner.filePath(QStringLiteral(PARABOLIX_BAUMARKE))).isFile() &&
        QFileInfo(daneben).isFile())
        return daneben;
    return installiert;
}

void SetzeModulverzeichnis(const QString& verzeichnis)
{
    // Takes effect at the next search; a window already open keeps the module it came from.
    modulverzeichnis = verzeichnis;
}

void ZeigeDiagramme(Hauptfenster& fenster, const Messreihenstand* reihe,
                    const Wurfvergleich* vergleich, Diagrammseite seite)
{
    // Becomes null when the window is destroyed, so the next call builds a new one. While it is
    // open, further calls ignore `reihe` and `vergleich`, and only `seite` still counts.
    static QPointer<QWidget> offen;
    static Diagrammanzeige* offeneAnzeige = nullptr; // valid while `offen` is
    QWidget* const hauptfenster = &fenster.Fenster();
    if (!offen) {
        const TMesswerte& tabelle = fenster.Messtabelle();
        Diagrammanzeige* anzeige = NeueAnzeige(tabelle, hauptfenster, reihe, vergleich);
        if (!anzeige)
            return;
        offen = anzeige->Fenster();
        offeneAnzeige = anzeige;
        // Reads the state afresh at each call, so every signal passes on the current throw. It
        // captures the window by reference and the display's pointer by value, since both are used
        // after this function returns.
        const auto wurf = [&fenster, anzeige] {
            const Fensterstand s = fenster.Stand();
            anzeige->WurfGeaendert({s.werte.vgleichf, s.werte.Winkel, s.werte.Hoehe, s.umgebung.g,
                                    Widerstand(s.umgebung)});
        };
        // Called once by hand, because the signal comes only with the next change and the window
        // would otherwise start without the throw.
        wurf();
        QObject::connect(&fenster, &Hauptfenster::werteGeaendert, offen, wurf);
        // The window is the connections' context: they end when it is destroyed.
        QObject::connect(&tabelle, &TMesswerte::geleert, offen,
                         [anzeige] { anzeige->TabelleGeleert(); });
        QObject::connect(&tabelle, &TMesswerte::angefuegt, offen,
                         [anzeige] { anzeige->ZeileAngefuegt(); });
        // Without a series there is nothing to connect; the display then reads an empty one from
        // Reihenquelle.
        if (reihe)
            QObject::connect(reihe, &Messreihenstand::modellGeaendert, offen,
                             [anzeige] { anzeige->MessreiheGeaendert(); });
        if (vergleich)
            QObject::connect(vergleich, &Wurfvergleich::geaendert, offen,
                             [anzeige] { anzeige->VergleichGeaendert(); });
        RichteEin(*offen, fenster);
    }
    // Any other value leaves the tab as it is, in a window just made as in one already open.
    if (seite == Diagrammseite::winkel)
        offeneAnzeige->ZeigeWinkel();
    HoleNachVorn(*offen);
}
