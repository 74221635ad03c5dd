// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/befehlszeile.h"

#include "modell/meldungstext.h"
#include "modell/schluessel.h"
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

// A value a key of the table refuses, as the command line names it.
QString Wertfehler(const Schluessel& s, const QString& text)
{
    return QCoreApplication::translate("Befehlszeile", "„--%1 %2“: %3")
        .arg(QLatin1String(s.name), Zitat(text), Erlaubt(s));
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
    // One option for each key of the table, in its order.
    std::vector<QCommandLineOption> optionen;
    for (const Schluessel& s : schluesseltafel) {
        optionen.emplace_back(QLatin1String(s.name), QString(), QStringLiteral("wert"));
        parser.addOption(optionen.back());
    }
    KenneQtOptionen(parser);

    if (!parser.parse(argumente)) {
        const QStringList unbekannt = parser.unknownOptionNames();
        if (!unbekannt.isEmpty())
            return Fehler(QCoreApplication::translate("Befehlszeile", "unbekannte Option „%1“")
                              .arg(Zitat(Geschrieben(argumente, unbekannt.front()))));
        const QString letztes = argumente.size() > 1 ? argumente.back() : QString();
        if (letztes == QStringLiteral("--zoom") || letztes == QStringLiteral("-zoom"))
            return Fehler(QCoreApplication::translate(
                "Befehlszeile", "nach „--zoom“ fehlt der Faktor, zum Beispiel --zoom 1.5"));
        if (letztes.startsWith(QLatin1Char('-')))
            return Fehler(QCoreApplication::translate("Befehlszeile", "nach „%1“ fehlt der Wert")
                              .arg(Zitat(letztes)));
        return Fehler(parser.errorText());
    }
    if (parser.isSet(hilfe)) {
        //: %1, %4 and %2: the lines of the options for the start values, for the picture and
        //: for the environment, each ending with a line break; %3: the Earth's gravity
        const QString text =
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
                "%1"
                "\n"
                "Bild, wie es das Ziehen des Ursprungs einrichtet:\n"
                "%4"
                "\n"
                "Umgebung, wie im Dialog „Umgebung“ des Bildmenüs:\n"
                "%2"
                "\n"
                "Jede Option höchstens einmal.\n"
                "\n"
                "DATEI.parabolix: Einstellungen, die das Programm beim Start lädt.\n"
                "Startwerte, --draw und --origin daneben gelten vor den Werten der Datei,\n"
                "gleich in welcher Reihenfolge.\n"
                "\n"
                "Der freie Fall rechnet mit dem g der Umgebung: %3 cm/s² (Erde), wenn weder\n"
                "--gravity noch die Datei ein anderes nennt. Esc hält einen Wurf an, ein\n"
                "zweites Esc löscht danach das Bild.\n"
                "\n"
                "Die Optionen von Qt gelten auch, etwa -platform NAME und -style NAME.\n")
                .arg(Hilfezeilen(Schluesselgruppe::Startwerte),
                     Hilfezeilen(Schluesselgruppe::Umgebung), IntText(erdG, 0),
                     Hilfezeilen(Schluesselgruppe::Bild));
        return {Befehlszeile::Art::Hilfe, 1, text};
    }
    if (parser.isSet(version)) {
        return {Befehlszeile::Art::Version, 1, QStringLiteral("parabolix " PARABOLIX_VERSION "\n")};
    }
    const QStringList dateien = parser.positionalArguments();
    if (dateien.size() > 1) {
        return Fehler(QCoreApplication::translate("Befehlszeile", "unerwartetes Argument „%1“")
                          .arg(Zitat(dateien.at(1))));
    }

    Befehlszeile ergebnis;
    ergebnis.datei = dateien.value(0);
    Angaben angaben;
    for (std::size_t i = 0; i < optionen.size(); ++i) {
        for (const QString& text : parser.values(optionen[i]))
            if (!TrageEin(schluesseltafel[i], text, angaben))
                return Fehler(Wertfehler(schluesseltafel[i], text));
    }
    ergebnis.werte = angaben.werte;
    ergebnis.zeichnen = angaben.zeichnen;
    ergebnis.umgebung = angaben.umgebung;
    ergebnis.ursprung = angaben.ursprung;
    for (const QString& text : parser.values(zoom)) {
        // Digits with an optional decimal point: no sign, exponent, comma, "inf" or "nan".
        static const QRegularExpression zahl(QStringLiteral("^[0-9]+(\\.[0-9]+)?$"));
        const double faktor = text.toDouble();
        if (!zahl.match(text).hasMatch() || faktor < 1 || faktor > 4) {
            return Fehler(QCoreApplication::translate(
                              "Befehlszeile",
                              "„%1“ ist kein Zoomfaktor: erlaubt sind Zahlen von 1 bis 4 mit "
                              "Dezimalpunkt, zum Beispiel --zoom 1.5")
                              .arg(Zitat(text)));
        }
        ergebnis.zoom = faktor;
    }
    // Two keys that cannot go together: which one was meant is anyone's guess.
    for (std::size_t i = 0; i < optionen.size(); ++i) {
        const Schluessel& s = schluesseltafel[i];
        for (const char* gegen : s.gegen)
            if (gegen && parser.isSet(optionen[i]) && parser.isSet(QLatin1String(gegen)))
                return Fehler(
                    Unvertraeglich(s, *SchluesselNamens(QLatin1String(gegen)),
                                   QCoreApplication::translate("Befehlszeile", "„--%1“")));
    }
    // Given twice, which one was meant is anyone's guess, as with a key twice in a file.
    std::vector<const QCommandLineOption*> eigene{&zoom};
    for (const QCommandLineOption& option : optionen)
        eigene.push_back(&option);
    for (const QCommandLineOption* option : eigene) {
        if (parser.values(*option).size() > 1)
            return Fehler(QCoreApplication::translate("Befehlszeile", "„--%1“ kommt zweimal vor")
                              .arg(option->names().constLast()));
    }
    return ergebnis;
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
