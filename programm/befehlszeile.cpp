// SPDX-License-Identifier: GPL-3.0-or-later
#include "programm/befehlszeile.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QRegularExpression>
#include <algorithm>

namespace {

// Qt's own options are taken from the same command line when the application object is made;
// they must pass here unchanged. The list is Qt's documented set for widgets and X11.
void KenneQtOptionen(QCommandLineParser& parser)
{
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

Befehlszeile Fehler(const QString& text)
{
    return {Befehlszeile::Art::Fehler, 1,
            QStringLiteral("parabolix: ") + text + QLatin1Char('\n') +
                QCoreApplication::translate("Befehlszeile", "Mehr dazu: parabolix --help") +
                QLatin1Char('\n')};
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
    KenneQtOptionen(parser);

    if (!parser.parse(argumente)) {
        const QStringList unbekannt = parser.unknownOptionNames();
        if (!unbekannt.isEmpty())
            return Fehler(QCoreApplication::translate("Befehlszeile", "unbekannte Option „%1“")
                              .arg(unbekannt.front()));
        const QString letztes = argumente.size() > 1 ? argumente.back() : QString();
        if (letztes == QStringLiteral("--zoom") || letztes == QStringLiteral("-zoom"))
            return Fehler(QCoreApplication::translate(
                "Befehlszeile", "nach „--zoom“ fehlt der Faktor, zum Beispiel --zoom 1.5"));
        return Fehler(parser.errorText());
    }
    if (parser.isSet(hilfe)) {
        return {Befehlszeile::Art::Hilfe, 1,
                QCoreApplication::translate(
                    "Befehlszeile",
                    "Aufruf: parabolix [Optionen]\n"
                    "\n"
                    "Parabolix zeigt einen Wurf als gleichförmige Bewegung plus freien Fall.\n"
                    "\n"
                    "Optionen:\n"
                    "  -h, --help      diese Hilfe zeigen\n"
                    "  -v, --version   die Version zeigen\n"
                    "  --zoom FAKTOR   das ganze Fenster FAKTOR-mal so groß zeigen, etwa für\n"
                    "                  den Beamer; FAKTOR von 1 bis 4 mit Dezimalpunkt (1.5)\n"
                    "\n"
                    "Die Optionen von Qt gelten auch, etwa -platform NAME und -style NAME.\n")};
    }
    if (parser.isSet(version)) {
        return {Befehlszeile::Art::Version, 1, QStringLiteral("parabolix " PARABOLIX_VERSION "\n")};
    }
    if (!parser.positionalArguments().isEmpty()) {
        return Fehler(QCoreApplication::translate("Befehlszeile", "unerwartetes Argument „%1“")
                          .arg(parser.positionalArguments().front()));
    }

    Befehlszeile ergebnis;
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

double PassenderZoom(double gewuenscht, double freiBreite, double freiHoehe, double fensterBreite,
                     double fensterHoehe)
{
    const double passt = std::min(freiBreite / fensterBreite, freiHoehe / fensterHoehe);
    if (!(passt < gewuenscht))
        return gewuenscht;
    return std::max(passt, std::min(gewuenscht, 1.0));
}
