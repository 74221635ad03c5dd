// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/befehlszeile.h"

#include "modell/meldungstext.h"
#include "modell/umwandlung.h"
#include "modell/zahltext.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>
#include <iterator>
#include <optional>
#include <vector>

namespace {

// Qt's own options are taken from the same command line when the application object is made;
// they must pass here unchanged. The list is Qt's documented set for widgets and X11.
void KenneQtOptionen(QCommandLineParser& parser)
{
    // These are declared with a value so that the word after them is consumed. Otherwise the name
    // in "-platform xcb" would be left over as a positional argument and be taken for the file.
    const QString mitWert = QStringLiteral(
        "platform platformpluginpath platformtheme plugin qmljsdebugger qwindowgeometry "
        "qwindowicon qwindowtitle session style stylesheet display geometry title name visual "
        "ncols cmap im inputstyle fn font bg background fg foreground btn button dialogs");
    // These stand alone. Declared with a value, they would swallow the next word, perhaps the file
    // name.
    const QString ohneWert = QStringLiteral("reverse widgetcount nograb dograb sync testability");
    for (const QString& name : mitWert.split(QLatin1Char(' '))) {
        QCommandLineOption option(name, QString(), QStringLiteral("wert"));
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
    for (const QString& name : ohneWert.split(QLatin1Char(' '))) {
        QCommandLineOption option(name);
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    }
}

// All refusals of the command line are built here, so each carries the program's name and the hint
// to --help. Sichtbar runs before Gekuerzt, so the limit applies to the text as it will be shown.
Befehlszeile Fehler(const QString& text)
{
    // Qt's own texts may repeat an argument whole.
    return {Befehlszeile::Art::Fehler, 1,
            QStringLiteral("parabolix: ") + Gekuerzt(Sichtbar(text), MeldungHoechstens) +
                QLatin1Char('\n') +
                QCoreApplication::translate("Befehlszeile", "Mehr dazu: parabolix --help") +
                QLatin1Char('\n')};
}

// Shared by the start values and the gravity. `option` comes without dashes, since the text adds
// them.
QString Ganzzahlfehler(const QString& option, const QString& text, int min, int max)
{
    return QCoreApplication::translate("Befehlszeile",
                                       "„--%1 %2“: erlaubt sind ganze Zahlen von %3 bis %4")
        .arg(option, Zitat(text), IntText(min, 0), IntText(max, 0));
}

// A parameter's value by the rules of its field: a whole number, in its range.
std::optional<QString> PruefeWert(const Wertebereich& b, const QString& text, std::int32_t& wert)
{
    const Umwandlung u = WandleGanzzahl(text);
    // The empty text, as from "--speed=", is refused separately from the conversion's code. The
    // returned value is the error message; `wert` is set only when there is none.
    if (u.code != 0 || text.isEmpty() || u.zahl < b.min || u.zahl > b.max)
        return Ganzzahlfehler(QLatin1String(b.option), text, b.min, b.max);
    wert = u.zahl;
    return std::nullopt;
}

// The option as the user typed it, dashes and all, for a name the parser reports without them.
QString Geschrieben(const QStringList& argumente, const QString& name)
{
    // Index 0 is the program's own name.
    for (qsizetype i = 1; i < argumente.size(); ++i) {
        const QString& a = argumente.at(i);
        // After a bare "--" the words are positional arguments, even with a leading dash.
        if (a == QLatin1String("--"))
            break;
        // Without "=" indexOf gives -1, and left(-1) returns the whole word. "--foo=3" is cut to
        // "--foo".
        const QString ohneWert = a.left(a.indexOf(QLatin1Char('=')));
        qsizetype striche = 0;
        // At most two dashes are counted; a third belongs to the name, so "---x" is looked up as
        // "-x".
        while (striche < ohneWert.size() && striche < 2 && ohneWert.at(striche) == QLatin1Char('-'))
            ++striche;
        // A word without a dash is a value or a file, even if it equals the name.
        if (striche > 0 && ohneWert.mid(striche) == name)
            return ohneWert;
    }
    return QStringLiteral("--") + name;
}

} // namespace

// Registers the options, parses, then checks in a fixed order: syntax, help, version, number of
// files, single values, and last the combinations and repetitions. The first problem found ends
// the reading, so a result of normal kind has passed every check.
Befehlszeile LiesBefehlszeile(const QStringList& argumente)
{
    QCommandLineParser parser;
    // Qt's options begin with a single dash, so single-dash words are whole option names.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption hilfe(
        QStringList{QStringLiteral("h"), QStringLiteral("?"), QStringLiteral("help")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption zoom(QStringLiteral("zoom"), QString(), QStringLiteral("faktor"));
    parser.addOption(hilfe);
    parser.addOption(version);
    parser.addOption(zoom);
    // Built in the order of `wertebereiche`, so that one index later finds the option, its range
    // and its place in `ergebnis.werte`.
    std::vector<QCommandLineOption> einstellung;
    for (const Wertebereich& b : wertebereiche) {
        einstellung.emplace_back(QLatin1String(b.option), QString(), QStringLiteral("wert"));
        parser.addOption(einstellung.back());
    }
    const QCommandLineOption zeichnen(QStringLiteral("draw"), QString(), QStringLiteral("liste"));
    parser.addOption(zeichnen);
    const QCommandLineOption schwere(QStringLiteral("gravity"), QString(), QStringLiteral("wert"));
    const QCommandLineOption luft(QStringLiteral("air"), QString(), QStringLiteral("ball"));
    const QCommandLineOption widerstand(QStringLiteral("drag"), QString(), QStringLiteral("k"));
    for (const QCommandLineOption* option : {&schwere, &luft, &widerstand})
        parser.addOption(*option);
    KenneQtOptionen(parser);

    // Unlike process(), parse() neither prints nor ends the program, so errors, help and version
    // go back to the caller as a result. It needs every option registered first, Qt's too, or they
    // would count as unknown.
    if (!parser.parse(argumente)) {
        const QStringList unbekannt = parser.unknownOptionNames();
        if (!unbekannt.isEmpty())
            return Fehler(QCoreApplication::translate("Befehlszeile", "unbekannte Option „%1“")
                              .arg(Zitat(Geschrieben(argumente, unbekannt.front()))));
        // An option with a value takes the next word whatever it is, so its value can be missing
        // only at the end of the line. With no arguments, back() would be the program's name.
        const QString letztes = argumente.size() > 1 ? argumente.back() : QString();
        if (letztes == QStringLiteral("--zoom") || letztes == QStringLiteral("-zoom"))
            return Fehler(QCoreApplication::translate(
                "Befehlszeile", "nach „--zoom“ fehlt der Faktor, zum Beispiel --zoom 1.5"));
        if (letztes.startsWith(QLatin1Char('-')))
            return Fehler(QCoreApplication::translate("Befehlszeile", "nach „%1“ fehlt der Wert")
                              .arg(Zitat(letztes)));
        return Fehler(parser.errorText());
    }
    // Help comes before the values are examined, so "--help --speed abc" still shows it.
    if (parser.isSet(hilfe)) {
        //: %1 to %12: the smallest and largest value of each start value, in this order; %13
        //: and %14: those of the gravity
        QString text = QCoreApplication::translate(
            "Befehlszeile",
            "Aufruf: parabolix [Optionen] [DATEI.parabolix]\n"
            "\n"
            "Parabolix zeigt einen Wurf als gleichförmige Bewegung plus freien Fall.\n"
            "\n"
            "Optionen:\n"
            "  -h, --help      diese Hilfe zeigen\n"
            "  -v, --version   die Version zeigen\n"
            "  --zoom FAKTOR   das ganze Fenster FAKTOR-mal so groß zeigen, etwa für\n"
            "                  den Beamer; FAKTOR von 1 bis 4 mit Dezimalpunkt (1.5)\n"
            "\n"
            "Startwerte, als wären sie eingetippt (ganze Zahlen):\n"
            "  --speed WERT           Geschwindigkeit in cm/s, %1 bis %2\n"
            "  --angle WERT           Startwinkel in Grad, %3 bis %4\n"
            "  --height WERT          Starthöhe in cm, %5 bis %6\n"
            "  --picture-height WERT  Bildhöhe in cm, %7 bis %8\n"
            "  --interval WERT        Stroboskopblitz alle WERT/100 s, %9 bis %10\n"
            "  --slow-motion WERT     Zeitlupe Faktor, %11 bis %12\n"
            "  --draw LISTE           was angekreuzt ist, durch Kommas getrennt: uniform,\n"
            "                         fall, throw, uniform-lines, fall-lines, grid,\n"
            "                         adapt (anpassen bei Änderungen),\n"
            "                         stop-at-ground (Am Boden anhalten)\n"
            "\n"
            "Umgebung, wie im Dialog „Umgebung“ des Bildmenüs:\n"
            "  --gravity WERT         Fallbeschleunigung in cm/s², %13 bis %14 (ganze Zahl)\n"
            "  --air BALL             Luftwiderstand eines Balls: none (ohne), table-tennis,\n"
            "                         tennis, football oder shuttlecock\n"
            "  --drag K               eigener Luftwiderstand k in 1/m, über 0 bis 10,\n"
            "                         mit Dezimalpunkt (0.02); nicht mit --air\n"
            "\n"
            "Jede Option höchstens einmal.\n"
            "\n"
            "DATEI.parabolix: Einstellungen, die das Programm beim Start lädt.\n"
            "Startwerte und --draw daneben gelten vor den Werten der Datei,\n"
            "gleich in welcher Reihenfolge.\n"
            "\n"
            "Der freie Fall rechnet mit g = 981 cm/s². Esc hält einen Wurf an, ein zweites\n"
            "Esc löscht danach das Bild.\n"
            "\n"
            "Die Optionen von Qt gelten auch, etwa -platform NAME und -style NAME.\n");
        // Each call fills the two lowest markers left: the first range takes %1 and %2, the next
        // %3 and %4. The order of `wertebereiche` must therefore match the order of the options in
        // the text above.
        for (const Wertebereich& b : wertebereiche)
            text = text.arg(IntText(b.min, 0), IntText(b.max, 0));
        // Only %13 and %14 are left by now. Before the loop, this call would put the gravity's
        // limits into the line for the speed.
        text = text.arg(IntText(kleinstesG, 0), IntText(groesstesG, 0));
        return {Befehlszeile::Art::Hilfe, 1, text};
    }
    if (parser.isSet(version)) {
        return {Befehlszeile::Art::Version, 1, QStringLiteral("parabolix " PARABOLIX_VERSION "\n")};
    }
    const QStringList dateien = parser.positionalArguments();
    // One file is allowed, so the message names the second argument as the surplus one.
    if (dateien.size() > 1) {
        return Fehler(QCoreApplication::translate("Befehlszeile", "unerwartetes Argument „%1“")
                          .arg(Zitat(dateien.at(1))));
    }

    Befehlszeile ergebnis;
    // value(0) gives an empty string when no file was named, where at(0) would be out of range.
    ergebnis.datei = dateien.value(0);
    for (std::size_t i = 0; i < einstellung.size(); ++i) {
        // values() lists each occurrence of an option, so all are checked. For "--speed abc
        // --speed 5" the bad value is reported, not the repetition, which is tested further down.
        for (const QString& text : parser.values(einstellung[i])) {
            std::int32_t wert = 0;
            if (const auto fehler = PruefeWert(wertebereiche[i], text, wert))
                return Fehler(*fehler);
            ergebnis.werte[i] = wert;
        }
    }
    for (const QString& text : parser.values(zeichnen)) {
        // The empty optional is the sign of an unknown word; a list without words, as in --draw
        // "", is accepted.
        ergebnis.zeichnen = LiesZeichenliste(text);
        if (!ergebnis.zeichnen)
            return Fehler(QCoreApplication::translate(
                              "Befehlszeile",
                              "„--draw %1“: erlaubt sind uniform, fall, throw, uniform-lines, "
                              "fall-lines, grid, adapt und stop-at-ground, durch Kommas getrennt")
                              .arg(Zitat(text)));
    }
    for (const QString& text : parser.values(zoom)) {
        // Digits with an optional decimal point: no sign, exponent, comma, "inf" or "nan".
        static const QRegularExpression zahl(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
        const double faktor = text.toDouble();
        // ".5" and "2." fail the pattern, "0.5" and "4.01" the range; 1 and 4 themselves are
        // allowed. A text that does not convert gives 0 and fails the range too.
        if (!zahl.match(text).hasMatch() || faktor < 1 || faktor > 4) {
            return Fehler(QCoreApplication::translate(
                              "Befehlszeile",
                              "„%1“ ist kein Zoomfaktor: erlaubt sind Zahlen von 1 bis 4 mit "
                              "Dezimalpunkt, zum Beispiel --zoom 1.5")
                              .arg(Zitat(text)));
        }
        ergebnis.zoom = faktor;
    }
    for (const QString& text : parser.values(schwere)) {
        // The result is stored before it is tested; on failure `ergebnis` is dropped as a whole,
        // so no half-read value gets out.
        ergebnis.umgebung.g = LiesFallbeschleunigung(text);
        if (!ergebnis.umgebung.g)
            return Fehler(Ganzzahlfehler(QStringLiteral("gravity"), text, kleinstesG, groesstesG));
    }
    for (const QString& text : parser.values(luft)) {
        ergebnis.umgebung.luft = LuftAusWort(text);
        if (!ergebnis.umgebung.luft)
            return Fehler(QCoreApplication::translate(
                              "Befehlszeile",
                              "„--air %1“: erlaubt sind none, table-tennis, tennis, football "
                              "und shuttlecock")
                              .arg(Zitat(text)));
    }
    for (const QString& text : parser.values(widerstand)) {
        const auto k = LiesWiderstand(text);
        if (!k)
            return Fehler(QCoreApplication::translate(
                              "Befehlszeile",
                              "„--drag %1“: erlaubt sind Zahlen über 0 bis 10 mit Dezimalpunkt, "
                              "zum Beispiel --drag 0.02")
                              .arg(Zitat(text)));
        // This replaces whatever --air stored above, which is why the two options must be refused
        // together below.
        ergebnis.umgebung.luft = Luft::eigen;
        ergebnis.umgebung.k = *k;
    }
    // Both name the air; which one was meant is anyone's guess.
    if (parser.isSet(luft) && parser.isSet(widerstand))
        return Fehler(QCoreApplication::translate(
            "Befehlszeile", "„--air“ und „--drag“ gehen nicht zusammen: --air wählt einen Ball, "
                            "--drag einen eigenen Wert"));
    // Given twice, which one was meant is anyone's guess, as with a key twice in a file.
    std::vector<const QCommandLineOption*> eigene{&zoom, &zeichnen, &schwere, &luft, &widerstand};
    // Only pointers are collected, into a vector that no longer grows; adding to `einstellung`
    // after this could leave them dangling.
    for (const QCommandLineOption& option : einstellung)
        eigene.push_back(&option);
    // Qt's options are not in this list and may be repeated. Help and version need no test, as
    // they have returned already.
    for (const QCommandLineOption* option : eigene) {
        if (parser.values(*option).size() > 1)
            return Fehler(QCoreApplication::translate("Befehlszeile", "„--%1“ kommt zweimal vor")
                              .arg(option->names().constLast()));
    }
    return ergebnis;
}

namespace {

// The words of "--draw" with the box each ticks.
template <class Wahl> auto Zeichenwoerter(Wahl& z)
{
    // One table serves reading and writing: for a const choice the pointers are to const bool,
    // otherwise the boxes can be set through them. They point into `z`, which must outlive the
    // array. The order here is also the order of the written list.
    return std::array{std::pair{"uniform", &z.auswahl.gleichf},
                      std::pair{"fall", &z.auswahl.fall},
                      std::pair{"throw", &z.auswahl.ueberl},
                      std::pair{"uniform-lines", &z.auswahl.verbGleich},
                      std::pair{"fall-lines", &z.auswahl.verbFall},
                      std::pair{"grid", &z.auswahl.raster},
                      std::pair{"adapt", &z.anpassen},
                      std::pair{"stop-at-ground", &z.amBoden}};
}

} // namespace

// Returns nothing as soon as one word is unknown, so a list is taken completely or not at all. The
// words must match in case.
std::optional<Zeichenwahl> LiesZeichenliste(const QString& text)
{
    Zeichenwahl wahl;
    // Cleared so that the throw is drawn only if the list names it; "fall,grid" leaves it out.
    wahl.auswahl.ueberl = false;
    const auto woerter = Zeichenwoerter(wahl);
    // Empty parts are skipped, so "fall,,grid" and a trailing comma pass. Spaces around a word are
    // trimmed, but a part of nothing but spaces matches no word and the list is refused.
    for (const QString& teil : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = teil.trimmed();
        const auto gefunden = std::ranges::find_if(
            woerter, [&](const auto& w) { return name == QLatin1String(w.first); });
        if (gefunden == woerter.end())
            return std::nullopt;
        *gefunden->second = true;
    }
    return wahl;
}

// Writes the ticked words in the order of the table, with commas and no spaces, a form
// LiesZeichenliste accepts. With nothing ticked the text is empty.
QString Zeichenlistentext(const Zeichenwahl& wahl)
{
    QStringList namen;
    for (const auto& [name, an] : Zeichenwoerter(wahl))
        if (*an)
            namen << QLatin1String(name);
    return namen.join(QLatin1Char(','));
}

double PassenderZoom(double gewuenscht, double freiBreite, double freiHoehe, double fensterBreite,
                     double fensterHoehe)
{
    const double passt = std::min(freiBreite / fensterBreite, freiHoehe / fensterHoehe);
    // Written as a negation so that a NaN, as from 0 / 0, also leaves the wanted zoom as it is.
    if (!(passt < gewuenscht))
        return gewuenscht;
    // Fitting does not shrink below 1, or below a smaller wish. If only 0.5 fits, a wish of 2
    // gives 1 and a wish of 0.8 stays 0.8, although the window is then larger than the free area.
    return std::max(passt, std::min(gewuenscht, 1.0));
}

// Combines a scale factor given as text with the zoom: "2" and a zoom of 1.5 give 3. A text that
// is empty, no number, zero or negative leaves the zoom alone.
double Skalierung(const QByteArray& umgebung, double zoom)
{
    bool zahl = false;
    const double wert = umgebung.trimmed().toDouble(&zahl);
    // The negated comparison also catches NaN, which clamp below would pass on. An infinite value
    // gets through and is limited to 1e6.
    if (!zahl || !(wert > 0))
        return zoom;
    // Beyond these Qt's arithmetic breaks down, far below the screen's own cap.
    return std::clamp(wert, 0.1, 1e6) * zoom;
}
