// SPDX-License-Identifier: GPL-3.0-or-later
#include "programm/befehlszeile.h"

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
    // These take a value, and the parser must know it: otherwise the word after "-platform" would
    // count as a positional argument and be taken for the file to load.
    const QString mitWert = QStringLiteral(
        "platform platformpluginpath platformtheme plugin qmljsdebugger qwindowgeometry "
        "qwindowicon qwindowtitle session style stylesheet display geometry title name visual "
        "ncols cmap im inputstyle fn font bg background fg foreground btn button dialogs");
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

// Wraps a message into the result for a refused command line, with the program's name before it
// and the hint to --help after it. The error paths of LiesBefehlszeile end here.
Befehlszeile Fehler(const QString& text)
{
    return {Befehlszeile::Art::Fehler, 1,
            QStringLiteral("parabolix: ") + text + QLatin1Char('\n') +
                QCoreApplication::translate("Befehlszeile", "Mehr dazu: parabolix --help") +
                QLatin1Char('\n')};
}

// A parameter's value by the rules of its field: a whole number, in its range.
std::optional<QString> PruefeWert(const Wertebereich& b, const QString& text, std::int32_t& wert)
{
    // The same conversion as in the fields, so " 45", "+45" and "$2D" all mean 45.
    const Umwandlung u = WandleGanzzahl(text);
    if (u.code != 0 || text.isEmpty() || u.zahl < b.min || u.zahl > b.max)
        return QCoreApplication::translate("Befehlszeile",
                                           "„--%1 %2“: erlaubt sind ganze Zahlen von %3 bis %4")
            .arg(QLatin1String(b.option), text, IntText(b.min, 0), IntText(b.max, 0));
    // Written only once the text has passed. The return value is the message, so an empty optional
    // means success.
    wert = u.zahl;
    return std::nullopt;
}

} // namespace

// Declares the options, parses, and then answers in a fixed order: parse errors, help, version,
// file, start values, --draw, --zoom. The first problem found ends the reading, so one message is
// reported at a time. Nothing is printed here and the program is not ended; the caller acts on the
// result.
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
    // Filled in the order of wertebereiche, so that one index further down links an option, its
    // range and its place in ergebnis.werte.
    std::vector<QCommandLineOption> einstellung;
    for (const Wertebereich& b : wertebereiche) {
        einstellung.emplace_back(QLatin1String(b.option), QString(), QStringLiteral("wert"));
        parser.addOption(einstellung.back());
    }
    const QCommandLineOption zeichnen(QStringLiteral("draw"), QString(), QStringLiteral("liste"));
    parser.addOption(zeichnen);
    KenneQtOptionen(parser);

    // Unknown names are reported first, because the guess about a missing value below holds only
    // when every name is known.
    if (!parser.parse(argumente)) {
        const QStringList unbekannt = parser.unknownOptionNames();
        if (!unbekannt.isEmpty())
            return Fehler(QCoreApplication::translate("Befehlszeile", "unbekannte Option „%1“")
                              .arg(unbekannt.front()));
        // A value can be missing only after the last word, since an option in any other place
        // takes the next word as its value, even one beginning with a dash. The first argument is
        // the program's name, hence the test for more than one.
        const QString letztes = argumente.size() > 1 ? argumente.back() : QString();
        // Both spellings are compared because a single dash also introduces a whole option name
        // here.
        if (letztes == QStringLiteral("--zoom") || letztes == QStringLiteral("-zoom"))
            return Fehler(QCoreApplication::translate(
                "Befehlszeile", "nach „--zoom“ fehlt der Faktor, zum Beispiel --zoom 1.5"));
        if (letztes.startsWith(QLatin1Char('-')))
            return Fehler(QCoreApplication::translate("Befehlszeile", "nach „%1“ fehlt der Wert")
                              .arg(letztes));
        return Fehler(parser.errorText());
    }
    // Comes after the parse but before the values are checked: "--help --speed x" shows the help,
    // while an unknown option beside --help is still an error.
    if (parser.isSet(hilfe)) {
        return {Befehlszeile::Art::Hilfe, 1,
                QCoreApplication::translate(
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
                    "  --speed WERT           Geschwindigkeit in cm/s, 0 bis 100000\n"
                    "  --angle WERT           Startwinkel in Grad, 0 bis 90\n"
                    "  --height WERT          Starthöhe in cm, 0 bis 10000\n"
                    "  --picture-height WERT  Bildhöhe in cm, 10 bis 100000\n"
                    "  --interval WERT        Stroboskopblitz alle WERT/100 s, 5 bis 100\n"
                    "  --slow-motion WERT     Zeitlupe Faktor, 1 bis 100\n"
                    "  --draw LISTE           was angekreuzt ist, durch Kommas getrennt: uniform,\n"
                    "                         fall, throw, uniform-lines, fall-lines, grid,\n"
                    "                         adapt (anpassen bei Änderungen),\n"
                    "                         stop-at-ground (Am Boden anhalten)\n"
                    "\n"
                    "DATEI.parabolix: Einstellungen, die das Programm beim Start lädt.\n"
                    "\n"
                    "Der freie Fall rechnet mit g = 981 cm/s². Esc hält einen Wurf an, ein zweites\n"
                    "Esc löscht danach das Bild.\n"
                    "\n"
                    "Die Optionen von Qt gelten auch, etwa -platform NAME und -style NAME.\n")};
    }
    if (parser.isSet(version)) {
        // Joined to its neighbours by the preprocessor's string rules, so PARABOLIX_VERSION must
        // be a string literal.
        return {Befehlszeile::Art::Version, 1, QStringLiteral("parabolix " PARABOLIX_VERSION "\n")};
    }
    const QStringList dateien = parser.positionalArguments();
    // One file at most; the message names the second one.
    if (dateien.size() > 1) {
        return Fehler(QCoreApplication::translate("Befehlszeile", "unerwartetes Argument „%1“")
                          .arg(dateien.at(1)));
    }

    Befehlszeile ergebnis;
    // Gives an empty string when no file was named.
    ergebnis.datei = dateien.value(0);
    for (std::size_t i = 0; i < einstellung.size(); ++i) {
        // Goes through each occurrence of the option: "--speed 100 --speed 200" ends at 200, but a
        // bad value in the first place is refused although a good one follows.
        for (const QString& text : parser.values(einstellung[i])) {
            std::int32_t wert = 0;
            if (const auto fehler = PruefeWert(wertebereiche[i], text, wert))
                return Fehler(*fehler);
            ergebnis.werte[i] = wert;
        }
    }
    for (const QString& text : parser.values(zeichnen)) {
        // Each --draw replaces the choice made by the one before instead of adding to it: "--draw
        // fall --draw grid" ticks the grid and not the fall.
        ergebnis.zeichnen = LiesZeichenliste(text);
        if (!ergebnis.zeichnen)
            return Fehler(QCoreApplication::translate(
                              "Befehlszeile",
                              "„--draw %1“: erlaubt sind uniform, fall, throw, uniform-lines, "
                              "fall-lines, grid, adapt und stop-at-ground, durch Kommas getrennt")
                              .arg(text));
    }
    // Every value given is checked; the last one counts.
    for (const QString& text : parser.values(zoom)) {
        // Digits with an optional decimal point: no sign, exponent, comma, "inf" or "nan".
        static const QRegularExpression zahl(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
        const double faktor = text.toDouble();
        if (!zahl.match(text).hasMatch() || faktor < 1 || faktor > 4) {
            return Fehler(QCoreApplication::translate(
                              "Befehlszeile",
                              "„%1“ ist kein Zoomfaktor: erlaubt sind Zahlen von 1 bis 4 mit "
                              "Dezimalpunkt, zum Beispiel --zoom 1.5")
                              .arg(text));
        }
        ergebnis.zoom = faktor;
    }
    return ergebnis;
}

namespace {

// The words of "--draw" with the box each ticks.
template <class Wahl> auto Zeichenwoerter(Wahl& z)
{
    // Yields pointers into `z`, which must therefore outlive the array. As a template it serves
    // both directions: with a const choice the pointers are read-only, otherwise the boxes can be
    // set through them. A new word is entered here for reading and writing alike.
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

std::optional<Zeichenwahl> LiesZeichenliste(const QString& text)
{
    Zeichenwahl wahl;
    // The throw is ticked by default, so it must be cleared first; otherwise a list without
    // "throw" would still show it.
    wahl.auswahl.ueberl = false;
    const auto woerter = Zeichenwoerter(wahl);
    // Empty parts are dropped, so "fall,,grid" and a trailing comma pass. A part made of blanks is
    // not empty: it is trimmed to nothing, matches no word and is refused. Blanks around a word do
    // no harm, but case counts.
    for (const QString& teil : text.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QString name = teil.trimmed();
        const auto gefunden = std::ranges::find_if(
            woerter, [&](const auto& w) { return name == QLatin1String(w.first); });
        // One unknown word refuses the whole list, so a typing error does not silently lose a box.
        if (gefunden == woerter.end())
            return std::nullopt;
        *gefunden->second = true;
    }
    return wahl;
}

QString Zeichenlistentext(const Zeichenwahl& wahl)
{
    QStringList namen;
    // The words come out in the order of the table, not in that of a list read earlier. With
    // nothing ticked the text is empty.
    for (const auto& [name, an] : Zeichenwoerter(wahl))
        if (*an)
            namen << QLatin1String(name);
    return namen.join(QLatin1Char(','));
}

// Reduces a wished zoom to what the free area can hold, given the window's size at zoom 1. The
// window's width and height must not be zero.
double PassenderZoom(double gewuenscht, double freiBreite, double freiHoehe, double fensterBreite,
                     double fensterHoehe)
{
    // The tighter direction decides: a window of 1000 by 700 in a free area of 1920 by 1050 gives
    // 1.92 and 1.5, so a wish of 2 becomes 1.5.
    const double passt = std::min(freiBreite / fensterBreite, freiHoehe / fensterHoehe);
    // Written as a negation so that a NaN also leaves the wish as it is.
    if (!(passt < gewuenscht))
        return gewuenscht;
    // Does not shrink below 1, or below the wish if that is smaller: with room for only 0.8, a
    // wish of 2 gives 1, and the window is then larger than the free area.
    return std::max(passt, std::min(gewuenscht, 1.0));
}
