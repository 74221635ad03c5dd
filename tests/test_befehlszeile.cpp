// SPDX-License-Identifier: GPL-3.0-or-later
#include "modell/befehlszeile.h"
#include "modell/einstellungsdatei.h"
#include "modell/meldungstext.h"
#include "modell/sprache.h"
#include "modell/wertebereiche.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>

using Art = Befehlszeile::Art;
// Rows and QFETCH carry each value through QVariant, so Art must be known to Qt's metatype system
// before addColumn<Art> can use it.
Q_DECLARE_METATYPE(Befehlszeile::Art)

class TestBefehlszeile : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs argumente() once for each row filled here. QFETCH finds a column by its name,
    // so these strings must stay equal to the variable names there.
    void argumente_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<Art>("art");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<QString>("imText"); // a piece the text must hold

        // The typed parameters give each value exactly the type of its column, which Qt Test
        // insists on: a row may write 1 for the zoom and it still arrives as double.
        const auto zeile = [](const char* name, QStringList argumente, Art art, double zoom,
                              const char* imText) {
            // LiesBefehlszeile takes the whole argument list with the program's name in front. It
            // is added here, so argumente() must not add it again.
            argumente.prepend(QStringLiteral("parabolix"));
            QTest::newRow(name) << argumente << art << zoom << QString::fromUtf8(imText);
        };
        zeile("nichts", {}, Art::Starten, 1, "");
        zeile("zoom 1.5", {"--zoom", "1.5"}, Art::Starten, 1.5, "");
        zeile("zoom=2", {"--zoom=2"}, Art::Starten, 2, "");
        zeile("einfacher Strich", {"-zoom", "3"}, Art::Starten, 3, "");
        zeile("Untergrenze", {"--zoom", "1"}, Art::Starten, 1, "");
        zeile("Obergrenze", {"--zoom", "4.0"}, Art::Starten, 4, "");
        // The parser sees Qt's own options too and must let them pass in each form: value in the
        // next argument, value after "=", and no value at all. The zoom between them still counts.
        zeile("Qt-Optionen", {"-platform", "offscreen", "--zoom", "2", "-style=fusion", "-reverse"},
              Art::Starten, 2, "");
        zeile("Qt-Option mit zwei Strichen", {"--platform", "xcb"}, Art::Starten, 1, "");

        zeile("help", {"--help"}, Art::Hilfe, 1, "--zoom FAKTOR");
        zeile("-h", {"-h"}, Art::Hilfe, 1, "Aufruf: parabolix");
        // "--zoom 0" alone is an error, see the row "zoom 0", but a later "--help" wins over it
        // and the zoom stays 1.
        zeile("help vor Fehler", {"--zoom", "0", "--help"}, Art::Hilfe, 1, "--version");
        zeile("version", {"--version"}, Art::Version, 1, "parabolix ");
        zeile("-v", {"-v"}, Art::Version, 1, "parabolix ");

        zeile("zoom 0", {"--zoom", "0"}, Art::Fehler, 1, "„0“ ist kein Zoomfaktor");
        zeile("zoom 9", {"--zoom", "9"}, Art::Fehler, 1, "„9“ ist kein Zoomfaktor");
        // Both bounds belong to the range, as the rows with 1 and 4.0 above show. This row and the
        // next step just outside it.
        zeile("knapp darüber", {"--zoom", "4.01"}, Art::Fehler, 1, "von 1 bis 4");
        zeile("knapp darunter", {"--zoom", "0.99"}, Art::Fehler, 1, "von 1 bis 4");
        zeile("Unsinn", {"--zoom", "nonsense"}, Art::Fehler, 1, "„nonsense“");
        zeile("Komma", {"--zoom", "1,5"}, Art::Fehler, 1, "Dezimalpunkt");
        // Read as a number, 2e0 is 2 and in range, and so are "+2" and " 2" below. They are
        // refused for their spelling, which is stricter than for the start values, where
        // startwerte_data() accepts blanks and a sign.
        zeile("Exponent", {"--zoom", "2e0"}, Art::Fehler, 1, "kein Zoomfaktor");
        zeile("Vorzeichen", {"--zoom", "+2"}, Art::Fehler, 1, "kein Zoomfaktor");
        zeile("inf", {"--zoom", "inf"}, Art::Fehler, 1, "kein Zoomfaktor");
        zeile("leer", {"--zoom", ""}, Art::Fehler, 1, "kein Zoomfaktor");
        zeile("Leerzeichen", {"--zoom", " 2"}, Art::Fehler, 1, "kein Zoomfaktor");
        // Two faults in one line: 9 is out of range and the option is repeated. The message must
        // quote the first value, 9.
        zeile("früherer falsch", {"--zoom", "9", "--zoom", "2"}, Art::Fehler, 1, "„9“");
        zeile("Wert fehlt", {"--zoom"}, Art::Fehler, 1, "fehlt der Faktor");
        zeile("unbekannte Option", {"--farbe", "rot"}, Art::Fehler, 1,
              "unbekannte Option „--farbe“");
        // An unknown option is quoted with the dashes it was typed with, here one. The next row
        // drops what follows "=" and quotes the name alone.
        zeile("unbekannt, ein Strich", {"-farbe"}, Art::Fehler, 1, "unbekannte Option „-farbe“");
        zeile("unbekannt mit Wert", {"--farbe=rot"}, Art::Fehler, 1, "unbekannte Option „--farbe“");
        // Given twice, an option is an error like a key twice in a settings file.
        zeile("zoom zweimal", {"--zoom", "2", "--zoom", "1.25"}, Art::Fehler, 1,
              "„--zoom“ kommt zweimal vor");
        // One dash or two, blank or "=": both spellings are the same option, so 10 and 20 collide.
        // The message names it with two dashes, however it was typed.
        zeile("Winkel zweimal", {"--angle", "10", "-angle=20"}, Art::Fehler, 1,
              "„--angle“ kommt zweimal vor");
        zeile("draw zweimal", {"--draw", "fall", "--draw=grid"}, Art::Fehler, 1,
              "„--draw“ kommt zweimal vor");
        // A value from the command line is shown, not obeyed by the terminal, and cut.
        zeile("Steuerzeichen", {"--draw", "\x1b]0;x\a"}, Art::Fehler, 1, "„--draw \\x1B]0;x\\x07“");
        // The hexadecimal escape ends at "[", which is no hexadecimal digit. The doubled backslash
        // in the expected text stands for the visible characters \x1B, not for the control
        // character.
        zeile("Steuerzeichen in der Option", {"--\x1b[2J"}, Art::Fehler, 1,
              "unbekannte Option „--\\x1B[2J“");
        // The std::string lives until the end of the call, and the QString made from it holds its
        // own copy. argumente() then checks that 5000 digits don't make the message grow with
        // them.
        zeile("langer Wert", {"--speed", std::string(5000, '9').c_str()}, Art::Fehler, 1,
              "„--speed 9999999999");
        // One file may be named, as the row "eine Datei" in startwerte_data() shows. The message
        // names the second one.
        zeile("zwei Dateien", {"a.parabolix", "b.parabolix"}, Art::Fehler, 1,
              "unerwartetes Argument „b.parabolix“");
        zeile("Wert bei Schalter", {"--version=2"}, Art::Fehler, 1, "version");

        // The parameters by the rules of their fields: option, value and range in the message.
        zeile("Winkel zu groß", {"--angle", "91"}, Art::Fehler, 1,
              "„--angle 91“: erlaubt sind ganze Zahlen von 0 bis 90");
        // The message writes option and value with a blank between them, even where "=" was typed.
        zeile("Blitz zu kurz", {"--interval=4"}, Art::Fehler, 1, "„--interval 4“");
        zeile("Bildhöhe zu klein", {"--picture-height", "9"}, Art::Fehler, 1, "von 10 bis 100000");
        zeile("Zeitlupe 0", {"--slow-motion", "0"}, Art::Fehler, 1, "von 1 bis 100");
        // The argument after "--height" is its value even though it begins with a dash. So the
        // complaint is about the range and not about an unknown option "-1".
        zeile("Höhe negativ", {"--height", "-1"}, Art::Fehler, 1, "„--height -1“");
        zeile("keine Zahl", {"--speed", "schnell"}, Art::Fehler, 1, "„--speed schnell“");
        zeile("Dezimalpunkt", {"--speed", "2.5"}, Art::Fehler, 1, "ganze Zahlen");
        zeile("leerer Wert", {"--speed", ""}, Art::Fehler, 1, "„--speed “");
        // 4294967297 is 2^32 + 1. Cut to 32 bits it would become 1, which is in range, so the
        // check must come before any narrowing.
        zeile("über 32 Bit", {"--speed", "4294967297"}, Art::Fehler, 1, "von 0 bis 100000");
        zeile("Wert fehlt beim Winkel", {"--angle"}, Art::Fehler, 1,
              "nach „--angle“ fehlt der Wert");
        // "throw" is a known word, "kreis" is not. One unknown word refuses the whole list, and
        // the message quotes the list as given.
        zeile("unbekanntes Zeichnen", {"--draw", "throw,kreis"}, Art::Fehler, 1,
              "„--draw throw,kreis“: erlaubt sind uniform, fall");
        zeile("Hilfe nennt die Startwerte", {"--help"}, Art::Hilfe, 1, "--picture-height WERT");
        // g is the world's: the Earth's only unless another is given.
        zeile("Hilfe nennt g der Umgebung", {"--help"}, Art::Hilfe, 1,
              "Der freie Fall rechnet mit dem g der Umgebung: 981 cm/s² (Erde), wenn weder\n"
              "--gravity noch die Datei ein anderes nennt.");

        // The world: g as a whole number in its range, a ball by its name, k with a point.
        zeile("Hilfe nennt die Umgebung", {"--help"}, Art::Hilfe, 1,
              "--gravity WERT         Fallbeschleunigung in cm/s², 1 bis 10000");
        zeile("g 0", {"--gravity", "0"}, Art::Fehler, 1,
              "„--gravity 0“: erlaubt sind ganze Zahlen von 1 bis 10000");
        zeile("g zu groß", {"--gravity=10001"}, Art::Fehler, 1, "„--gravity 10001“");
        // 9.81 lies between 1 and 10000, but g is taken in whole cm/s², so the point alone refuses
        // it.
        zeile("g mit Dezimalpunkt", {"--gravity", "9.81"}, Art::Fehler, 1, "ganze Zahlen");
        zeile("g fehlt", {"--gravity"}, Art::Fehler, 1, "nach „--gravity“ fehlt der Wert");
        zeile("unbekannter Ball", {"--air", "golf"}, Art::Fehler, 1,
              "„--air golf“: erlaubt sind none, table-tennis, tennis, football und shuttlecock");
        // The words for the balls are the English ones in either language, so the German name is
        // refused like any unknown word.
        zeile("Ball auf Deutsch", {"--air", "tennisball"}, Art::Fehler, 1, "„--air tennisball“");
        zeile("k 0", {"--drag", "0"}, Art::Fehler, 1, "„--drag 0“: erlaubt sind Zahlen über 0");
        // 10 itself is allowed, see "largest k" in umgebung_data(). 0 is excluded at the lower
        // end, where the row above tests it.
        zeile("k über 10", {"--drag", "10.001"}, Art::Fehler, 1, "„--drag 10.001“");
        zeile("k mit Komma", {"--drag", "0,5"}, Art::Fehler, 1, "Dezimalpunkt");
        // 1e-2 would be 0.01 and in range. As with the zoom, the exponent is refused as a
        // spelling.
        zeile("k mit Exponent", {"--drag", "1e-2"}, Art::Fehler, 1, "„--drag 1e-2“");
        zeile("k negativ", {"--drag", "-0.5"}, Art::Fehler, 1, "„--drag -0.5“");
        // Each option is valid alone. Both decide the same field, luft: "--air" by a named ball,
        // "--drag" as Luft::eigen with its own k.
        zeile("Ball und k", {"--air", "tennis", "--drag", "0.5"}, Art::Fehler, 1,
              "„--air“ und „--drag“ gehen nicht zusammen");
        zeile("g zweimal", {"--gravity", "162", "--gravity", "371"}, Art::Fehler, 1,
              "„--gravity“ kommt zweimal vor");
    }

    void umgebung_data()
    {
        QTest::addColumn<QStringList>("argumente");
        QTest::addColumn<int>("g");        // -1: not given
        QTest::addColumn<QString>("luft"); // the word, "-": not given, "eigen": --drag
        QTest::addColumn<double>("k");
        // Qt Test turns a plain C string in a row into a QString, so "-" fits the column luft. The
        // other values need the exact type, hence 0.0 and not 0 for k.
        QTest::newRow("none") << QStringList{} << -1 << "-" << 0.0;
        QTest::newRow("Moon") << QStringList{"--gravity", "162"} << 162 << "-" << 0.0;
        QTest::newRow("bounds of g") << QStringList{"--gravity=1"} << 1 << "-" << 0.0;
        QTest::newRow("Jupiter with a shuttlecock")
            << QStringList{"--gravity", "10000", "--air", "shuttlecock"} << 10000 << "shuttlecock"
            << 0.0;
        QTest::newRow("no air, said") << QStringList{"--air=none"} << -1 << "none" << 0.0;
        // "--drag" fills two fields at once, luft with Luft::eigen and k with the number. With a
        // named ball k stays 0, as the row with the shuttlecock expects.
        QTest::newRow("own k") << QStringList{"--drag", "0.02"} << -1 << "eigen" << 0.02;
        QTest::newRow("largest k") << QStringList{"--drag", "10"} << -1 << "eigen" << 10.0;
    }
    void umgebung()
    {
        QFETCH(QStringList, argumente);
        QFETCH(int, g);
        QFETCH(QString, luft);
        QFETCH(double, k);
        // The rows hold the options alone, so the program's name goes in front here. QFETCH made a
        // copy, and the table keeps its row unchanged.
        argumente.prepend(QStringLiteral("parabolix"));
        const Befehlszeile b = LiesBefehlszeile(argumente);
        QCOMPARE(b.art, Art::Starten);
        // -1 can stand for "not given" because a given g is at least 1.
        QCOMPARE(b.umgebung.g.value_or(-1), g);
        const Umgebungsangabe& u = b.umgebung;
        // Folds the optional into one word for the comparison: "-" when empty, "eigen" for a k of
        // one's own, else the word from Luftwort.
        QCOMPARE(u.luft ? (*u.luft == Luft::eigen ? QStringLiteral("eigen") : Luftwort(*u.luft))
                        : QStringLiteral("-"),
                 luft);
        // QCOMPARE compares doubles with a relative tolerance. Against an expected 0 that leaves
        // no room, so k must be exactly 0 without "--drag".
        QCOMPARE(u.k, k);
    }

    // Values as a field takes them (blanks before, a sign, "$" hexadecimal), the last one of
    // each option counting; "--draw" ticks exactly what it lists.
    void startwerte_data()
    {
        QTest::addColumn<QStringList>("argumente");
        // Each list needs one entry per Einstellung, because startwerte() indexes it up to
        // einstellungen.
        QTest::addColumn<QList<int>>("werte"); // by Einstellung, -1: not given
        QTest::addColumn<QString>("zeichnen"); // ticks as "gfuvlrab", "-": not given

        QTest::newRow("keine") << QStringList{} << QList<int>{-1, -1, -1, -1, -1, -1} << "-";
        // Shows the order of the list: speed, angle, height, picture height, interval, slow
        // motion. The options mix "=" and a separate value on purpose of the same parser path.
        QTest::newRow("alle sechs")
            << QStringList{"--speed",       "300",        "--angle=30",
                           "--height",      "50",         "--picture-height",
                           "400",           "--interval", "5",
                           "--slow-motion", "10"}
            << QList<int>{300, 30, 50, 400, 5, 10} << "-";
        QTest::newRow("Grenzen") << QStringList{"--speed",    "0",   "--angle",          "90",
                                                "--interval", "100", "--picture-height", "10"}
                                 << QList<int>{0, 90, -1, 10, 100, -1} << "-";
        // $1F4 is 1·256 + 15·16 + 4 = 500. The blanks and the plus sign before 45 are accepted
        // here, though "--zoom" refuses both.
        QTest::newRow("wie im Feld") << QStringList{"--angle", "  +45", "--speed", "$1F4"}
                                     << QList<int>{500, 45, -1, -1, -1, -1} << "-";
        // The point only marks a gap for the reader. startwerte() removes it, so "u.r" is compared
        // as "ur".
        QTest::newRow("Wurf und Raster")
            << QStringList{"--draw", "throw,grid"} << QList<int>{-1, -1, -1, -1, -1, -1} << "u.r";
        // The two literals join into one list. The expected letters follow the order in which
        // startwerte() collects them, not that of the command line.
        QTest::newRow("alles") << QStringList{"--draw", "uniform,fall,throw,uniform-lines,"
                                                        "fall-lines,grid,adapt"}
                               << QList<int>{-1, -1, -1, -1, -1, -1} << "gfuvlra";
        QTest::newRow("nichts angekreuzt")
            << QStringList{"--draw", ""} << QList<int>{-1, -1, -1, -1, -1, -1} << "";
        // The blank belongs to the file name: an argument arrives whole and is not split again.
        QTest::newRow("eine Datei") << QStringList{"--angle", "20", "stunde 3.parabolix"}
                                    << QList<int>{-1, 20, -1, -1, -1, -1} << "-";
        // Blanks around a name are dropped, so " fall , adapt " ticks the same as "fall,adapt".
        QTest::newRow("Leerzeichen um die Namen") << QStringList{"--draw", " fall , adapt "}
                                                  << QList<int>{-1, -1, -1, -1, -1, -1} << "fa";
        QTest::newRow("am Boden anhalten") << QStringList{"--draw", "throw,stop-at-ground"}
                                           << QList<int>{-1, -1, -1, -1, -1, -1} << "ub";
        QTest::newRow("Flugbahn und kräftige Farben")
            << QStringList{"--draw", "throw,path,strong"} << QList<int>{-1, -1, -1, -1, -1, -1}
            << "upk";
    }

    void startwerte()
    {
        QFETCH(QStringList, argumente);
        QFETCH(QList<int>, werte);
        QFETCH(QString, zeichnen);
        argumente.prepend(QStringLiteral("parabolix"));
        const Befehlszeile b = LiesBefehlszeile(argumente);
        QCOMPARE(b.art, Art::Starten);
        for (int i = 0; i < einstellungen; ++i)
            QCOMPARE(b.werte[std::size_t(i)].value_or(-1), werte[i]);
        // Whether "--draw" was given is a fact of its own, apart from what it ticks: a list may be
        // given and tick nothing.
        QCOMPARE(b.zeichnen.has_value(), zeichnen != QStringLiteral("-"));
        // The expected file is derived from the arguments instead of a column: the last one, if it
        // is no option and ends in ".parabolix". In the other rows datei must be empty.
        QCOMPARE(b.datei, argumente.size() > 1 && !argumente.last().startsWith(QLatin1Char('-')) &&
                                  argumente.last().endsWith(QStringLiteral(".parabolix"))
                              ? argumente.last()
                              : QString());
        // Without "--draw" there is no selection to look into, and the optional must not be
        // dereferenced below.
        if (!b.zeichnen)
            return;
        // Six ticks sit in auswahl, the other four directly in the structure around it. The loop
        // below brings both together.
        const Zeichenauswahl& a = b.zeichnen->auswahl;
        QString gesetzt;
        // Builds a word from the ticks that are set, in this fixed order: "throw,grid" sets ueberl
        // and raster and gives "ur". A further tick needs its letter here, else the rows cannot
        // notice it.
        for (const auto& [an, zeichen] :
             {std::pair{a.gleichf, 'g'}, std::pair{a.fall, 'f'}, std::pair{a.ueberl, 'u'},
              std::pair{a.verbGleich, 'v'}, std::pair{a.verbFall, 'l'}, std::pair{a.raster, 'r'},
              std::pair{b.zeichnen->anpassen, 'a'}, std::pair{b.zeichnen->amBoden, 'b'},
              std::pair{b.zeichnen->flugbahn, 'p'}, std::pair{b.zeichnen->kraeftig, 'k'}})
            if (an)
                gesetzt += QLatin1Char(zeichen);
        QCOMPARE(gesetzt, zeichnen.remove(QLatin1Char('.')));
    }

    // Checks one row of argumente_data() and then the rules that hold for a whole kind of result,
    // whatever its text.
    void argumente()
    {
        QFETCH(QStringList, argumente);
        QFETCH(Art, art);
        QFETCH(double, zoom);
        QFETCH(QString, imText);

        const Befehlszeile b = LiesBefehlszeile(argumente);
        QCOMPARE(b.art, art);
        // Checked for errors as well, where the rows expect 1. After "--zoom 2 --zoom 1.25" the
        // valid 2 read first must not remain.
        QCOMPARE(b.zoom, zoom);
        QVERIFY2(b.text.contains(imText), qPrintable(b.text));
        // Text and start exclude each other: help, version and errors bring a text, a start brings
        // none.
        QCOMPARE(b.text.isEmpty(), art == Art::Starten);
        if (!b.text.isEmpty())
            QVERIFY(b.text.endsWith(QLatin1Char('\n')));
        if (art == Art::Fehler) { // every error names the program and points to the help
            QVERIFY(b.text.startsWith(QStringLiteral("parabolix: ")) &&
                    b.text.contains(QStringLiteral("parabolix --help")));
            // The bound does not depend on the input, so a long value has to be cut before it
            // enters the message.
            QVERIFY(b.text.size() < MeldungHoechstens + 100);
            // Other_Control is Unicode's category of control characters, to which ESC and BEL
            // belong. The line feed belongs to it too and is exempt, since messages are made of
            // lines.
            for (const QChar c : b.text)
                QVERIFY(c == QLatin1Char('\n') || c.category() != QChar::Other_Control);
        }
        // Only the form is fixed, three numbers with points and a line end, so a new version
        // number does not break the test.
        if (art == Art::Version)
            QVERIFY(QRegularExpression(QStringLiteral("^parabolix \\d+\\.\\d+\\.\\d+\\n$"))
                        .match(b.text)
                        .hasMatch());
    }

    // The texts that describe the options state each start value's range in words. The man
    // pages and the README are written by hand, so they are held to the table here.
    void bereicheInDenTexten_data()
    {
        QTest::addColumn<QString>("text");
        // A file that cannot be opened gives an empty text, on which bereicheInDenTexten() fails
        // at once. PARABOLIX_QUELLEN has to be a string literal, because it is joined with "/"
        // when compiled.
        const auto lies = [](const char* name) {
            QFile datei(QStringLiteral(PARABOLIX_QUELLEN "/") + QLatin1String(name));
            return datei.open(QIODevice::ReadOnly) ? QString::fromUtf8(datei.readAll()) : QString();
        };
        // The help comes from the parser itself, the other texts from the source tree. All go
        // through the same check.
        QTest::newRow("--help")
            << LiesBefehlszeile({QStringLiteral("parabolix"), QStringLiteral("--help")}).text;
        QTest::newRow("man page") << lies("data/parabolix.1.in");
        QTest::newRow("English man page") << lies("data/parabolix.en.1.in");
        QTest::newRow("README") << lies("README.md");
    }
    void bereicheInDenTexten()
    {
        QFETCH(QString, text);
        QVERIFY(!text.isEmpty());
        // The man pages may write "--angle" as "\-\-angle". With plain hyphens one pattern finds
        // the option in every text.
        text.replace(QStringLiteral("\\-"), QStringLiteral("-")); // roff's escaped hyphen
        // An option's entry runs from the line that introduces it to the next entry or paragraph.
        static const QRegularExpression naechstes(QStringLiteral("^(\\.TP|\\.PP|\\.SH|\\||  --)"),
                                                  QRegularExpression::MultilineOption);
        // "bis" serves the German texts, "to" the English ones. The two groups catch the lower and
        // the upper bound.
        static const QRegularExpression bereich(QStringLiteral("(\\d+) (?:bis|to) (\\d+)"));
        // The table leads, not the text: an option that a text leaves out fails at the search for
        // its head.
        for (const Wertebereich& b : wertebereiche) {
            const QString option = QLatin1String(b.option);
            // An entry opens with ".BI" in a man page, with a table cell in the README and with
            // two blanks in the help. The blank after the name keeps an option from matching a
            // longer one that begins the same way.
            const QRegularExpression kopf(QStringLiteral("^(\\.BI |\\| `|  )--%1 ").arg(option),
                                          QRegularExpression::MultilineOption);
            const QRegularExpressionMatch k = kopf.match(text);
            QVERIFY2(k.hasMatch(), qPrintable(option));
            // The search for the next entry starts on the following line, because the head itself
            // can match naechstes, as "  --" does in the help. Otherwise the entry would end where
            // it begins.
            const qsizetype zeilenende = text.indexOf(QLatin1Char('\n'), k.capturedEnd());
            const QRegularExpressionMatch n = naechstes.match(text, zeilenende + 1);
            // The last entry has no successor and runs to the end of the text.
            const QString eintrag =
                text.mid(k.capturedStart(),
                         (n.hasMatch() ? n.capturedStart() : text.size()) - k.capturedStart());
            // The first range in the entry is the one compared, so a description must state the
            // option's own range before any other.
            const QRegularExpressionMatch r = bereich.match(eintrag);
            QVERIFY2(r.hasMatch(), qPrintable(eintrag));
            QVERIFY2(r.captured(1).toInt() == b.min && r.captured(2).toInt() == b.max,
                     qPrintable(eintrag));
        }
    }

    // The README's example throws, on the command line and in a settings file, stay inside the
    // picture as it opens: their apex below its top, a tenth of its height above the origin.
    void beispieleImBild()
    {
        QFile datei(QStringLiteral(PARABOLIX_QUELLEN "/README.md"));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        const QString readme = QString::fromUtf8(datei.readAll());
        // The dot also matches line ends here, so a block may have several lines. The lazy ".*?"
        // stops at the first closing fence and keeps neighbouring blocks apart.
        static const QRegularExpression block(QStringLiteral("```(sh|ini)\n(.*?)```"),
                                              QRegularExpression::DotMatchesEverythingOption);
        int beispiele = 0;
        for (const QRegularExpressionMatch& m : block.globalMatch(readme)) {
            // Both kinds of example fill the same variables, so the calculation below need not
            // know where the values came from.
            std::array<std::optional<std::int32_t>, einstellungen> werte{};
            std::optional<int> g;
            if (m.captured(1) == QStringLiteral("ini")) {
                const Einstellungslesung l = LiesEinstellungen(m.captured(2).toUtf8());
                QVERIFY2(l.fehler.isEmpty(), qPrintable(l.fehler));
                werte = l.werte;
                g = l.umgebung.g;
            } else {
                // The block ends in a line feed, which would otherwise stick to the last value.
                const QString zeile = m.captured(2).trimmed();
                // Other shell blocks are passed over without being counted.
                if (!zeile.startsWith(QStringLiteral("parabolix --")))
                    continue;
                // The line is split at each blank, without a shell's quoting. Its first word,
                // "parabolix", serves as the program's name that LiesBefehlszeile expects.
                const Befehlszeile b = LiesBefehlszeile(zeile.split(QLatin1Char(' ')));
                QCOMPARE(b.art, Befehlszeile::Art::Starten);
                werte = b.werte;
                g = b.umgebung.g;
            }
            // An example names only some of the values. For the rest the caller passes the number
            // to reckon with.
            const auto wert = [&](Einstellung e, int sonst) {
                return werte[std::size_t(e)].value_or(sonst);
            };
            // The upward part of the speed, with the angle turned from degrees into radians: 200
            // cm/s at 30° gives 100 cm/s.
            const double vy = wert(Einstellung::vgleichf, 200) *
                              std::sin(wert(Einstellung::Winkel, 0) * M_PI / 180);
            // The height of the apex is vy²/(2g). With vy = 100 and g = 981 that is 10000/1962,
            // about 5.1 cm, well under the 15 cm that a picture 150 cm high leaves above the
            // origin.
            const double scheitel = vy * vy / (2.0 * g.value_or(981));
            // A mark reaches 4 pixels, about 1.1 cm of a picture 150 cm high, above its point.
            const double oben = 0.1 * wert(Einstellung::yMax, 150);
            QVERIFY2(scheitel + 0.0075 * wert(Einstellung::yMax, 150) < oben,
                     qPrintable(m.captured(2)));
            ++beispiele;
        }
        // Without this count the test would pass when the pattern finds no block at all. An
        // example added to or removed from the README changes the number.
        QCOMPARE(beispiele, 2);
    }

    // The window of 800 x 580 pixels at factor 1 on the screen's free pixels.
    void passenderZoom_data()
    {
        QTest::addColumn<double>("gewuenscht");
        QTest::addColumn<double>("breite");
        QTest::addColumn<double>("hoehe");
        QTest::addColumn<double>("zoom");
        // 1920/800 is 2.4 and 1200/580 about 2.07, so the wish of 2 fits both ways and is kept.
        QTest::newRow("fits") << 2.0 << 1920.0 << 1200.0 << 2.0;
        QTest::newRow("exactly") << 2.0 << 1600.0 << 1160.0 << 2.0;
        // The tighter side decides: 1044/580 = 1.8, while the width would allow 2.4.
        QTest::newRow("too high") << 2.0 << 1920.0 << 1044.0 << 1.8;
        // Here it is the width: 1280/800 = 1.6 against 1024/580, about 1.77.
        QTest::newRow("too wide") << 4.0 << 1280.0 << 1024.0 << 1.6;
        QTest::newRow("desktop 3 times zoom 4") << 12.0 << 2560.0 << 2000.0 << 3.2;
        // 640/800 would be 0.8, but a screen that is too small does not push the factor below 1.
        // Only a wish below 1 does, as in the next row.
        QTest::newRow("screen smaller than the window") << 2.0 << 640.0 << 480.0 << 1.0;
        QTest::newRow("below 1 asked") << 0.5 << 640.0 << 480.0 << 0.5;
    }
    void passenderZoom()
    {
        QFETCH(double, gewuenscht);
        QFETCH(double, breite);
        QFETCH(double, hoehe);
        // QTEST fetches the expected value from the column "zoom" itself, so there is no QFETCH
        // for it.
        QTEST(PassenderZoom(gewuenscht, breite, hoehe, 800, 580), "zoom");
    }

    // QT_SCALE_FACTOR as the environment holds it, times the zoom.
    void skalierung_data()
    {
        QTest::addColumn<QByteArray>("umgebung");
        QTest::addColumn<double>("zoom");
        QTest::addColumn<double>("faktor");
        QTest::newRow("unset") << QByteArray() << 1.5 << 1.5;
        QTest::newRow("desktop 2, zoom 1.5") << QByteArray("2") << 1.5 << 3.0;
        QTest::newRow("40 without zoom") << QByteArray("40") << 1.0 << 40.0;
        // What is no usable factor counts as 1, so the zoom alone remains: 1 · 2 = 2. Zero,
        // negative numbers and nan are treated the same way below.
        QTest::newRow("no number") << QByteArray("gross") << 2.0 << 2.0;
        QTest::newRow("zero") << QByteArray("0") << 1.0 << 1.0;
        QTest::newRow("negative") << QByteArray("-3") << 1.0 << 1.0;
        QTest::newRow("nan") << QByteArray("nan") << 1.0 << 1.0;
        QTest::newRow("inf") << QByteArray("inf") << 1.0 << 1e6;
        // The factor from the environment is limited to 1e6 before the zoom multiplies it, so 4 ·
        // 1e6 = 4e6 comes out.
        QTest::newRow("huge") << QByteArray("1e300") << 4.0 << 4e6;
        QTest::newRow("tiny, once a crash") << QByteArray("1e-300") << 1.0 << 0.1;
    }
    void skalierung()
    {
        QFETCH(QByteArray, umgebung);
        QFETCH(double, zoom);
        QTEST(Skalierung(umgebung, zoom), "faktor");
    }

    void sprache_data()
    {
        // What Qt makes of LANG and LANGUAGE: the locale's name and the interface languages.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QStringList>("sprachen");
        QTest::addColumn<bool>("englisch");
        QTest::newRow("LANG=C") << "C" << QStringList{"C"} << false;
        // The locale's name C decides before the list of languages: English in LANGUAGE does not
        // help.
        QTest::newRow("LANG=C LANGUAGE=en") << "C" << QStringList{"en", "en-Latn-US"} << false;
        QTest::newRow("keine") << "de_DE" << QStringList{} << false;
        QTest::newRow("de_DE") << "de_DE" << QStringList{"de-DE", "de-Latn-DE", "de"} << false;
        QTest::newRow("en_GB") << "en_GB" << QStringList{"en-GB", "en-Latn-GB"} << true;
        QTest::newRow("en_US") << "en_US" << QStringList{"en-US", "en-Latn-US", "en"} << true;
        QTest::newRow("LANGUAGE=en:de") << "en_US" << QStringList{"en", "en-Latn-US", "de"} << true;
        // The order of the list counts, not whether English occurs in it: German comes first and
        // wins.
        QTest::newRow("LANGUAGE=de:en")
            << "de_DE" << QStringList{"de", "de-Latn-DE", "en"} << false;
        // The choice does not move on from French to the English behind it. The program stays
        // German.
        QTest::newRow("fr vor en") << "fr_FR" << QStringList{"fr-FR", "fr", "en"} << false;
    }

    void sprache()
    {
        QFETCH(QString, name);
        QFETCH(QStringList, sprachen);
        QFETCH(bool, englisch);
        // "en" is the only translation offered. The comparison asks just whether it was chosen,
        // not what is returned otherwise.
        QCOMPARE(WaehleUebersetzung(name, sprachen, {QStringLiteral("en")}) == u"en", englisch);

        // The locale for number texts goes with the language actually loaded.
        const Sprache s(name, sprachen);
        QCOMPARE(s.uebersetzung() == u"en", englisch);
        // Under fr_FR too the numbers are German: they follow the language of the texts, not the
        // locale of the system.
        QCOMPARE(s.gebietsschema().language(), englisch ? QLocale::English : QLocale::German);
        QCOMPARE(s.gebietsschema().decimalPoint(),
                 englisch ? QStringLiteral(".") : QStringLiteral(","));
    }
};

// Runs with a QCoreApplication and without a display, which is enough because the tests touch no
// widgets.
QTEST_GUILESS_MAIN(TestBefehlszeile)
#include "test_befehlszeile.moc"
