// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the value table for the clipboard and for CSV files, the tooltip over a mark
// and the line under the printed picture.
#include "modell/ausgabetext.h"
#include "modell/bildbeschreibung.h"
#include "modell/kennwerte.h"
#include "modell/parameter.h"

#include <QDate>
#include <QTest>

namespace {

// The tests pass a locale explicitly wherever they can. The German one has a decimal comma, so CSV
// fields are parted by semicolons; the US one has a decimal point and commas between the fields.
const QLocale deutsch(QLocale::German, QLocale::Germany);
const QLocale englisch(QLocale::English, QLocale::UnitedStates);

using Zeilen = std::vector<Messzeile>;
using Zellen = std::vector<std::pair<int, int>>;

// The texts take a row's exact values; here they are its 32-bit ones.
Messzeile Genau(Messzeile z)
{
    // The order must match that of the members in genau: time, x, the three heights, vx, then the
    // three vertical velocities. A swap would put values under the wrong heading.
    z.genau = {z.t, z.x, z.yWurf, z.yFall, z.yGleichf, z.vx, z.vyWurf, z.vyFall, z.vyGleichf};
    return z;
}
// The same for a whole table. It works on its own copy, so the rows can be given as a temporary
// list.
Zeilen Genau(Zeilen zeilen)
{
    for (Messzeile& z : zeilen)
        z = Genau(z);
    return zeilen;
}

} // namespace

// The functions under test turn values into text and need no window. Most tests are tables: a
// _data function lists inputs with the expected text, and the function of the same name runs once
// for each row. Numbers are checked alone first, then in tables, chosen cells, tooltips and
// parameter lines.
class TestAusgabetext : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Matters only for the calls that are given no locale. The others name theirs.
    void initTestCase() { QLocale::setDefault(deutsch); }

    // Halves away from zero as the exact decimal value would round, whichever side of it the
    // double lies: Qt alone rounds the binary value, to either side.
    void zahltext_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<int>("stellen");
        QTest::addColumn<QString>("text");
        // The double lies slightly nearer to zero than -49.05, so rounding the binary value would
        // give -49,0. The decimal value is a half and goes away from zero.
        QTest::newRow("-49.05, stored a hair short of it") << -49.05 << 1 << "-49,1";
        QTest::newRow("-147.15, stored a hair beyond it") << -147.15 << 1 << "-147,2";
        QTest::newRow("-539.55") << -539.55 << 1 << "-539,6";
        QTest::newRow("-193.35") << -193.35 << 1 << "-193,4";
        QTest::newRow("77781.75, exact in binary") << 77781.75 << 1 << "77781,8";
        // Here the value is the result of a multiplication, as in a real run, and must round like
        // the literal -49.05.
        QTest::newRow("vy of the fall at 0.05 s, as computed") << -981 * 0.05 << 1 << "-49,1";
        // -490.5 * 0.09 is -44.145, a half in the third decimal, so two decimals give -44,15.
        QTest::newRow("y of the fall at 0.3 s, to hundredths")
            << -490.5 * 0.3 * 0.3 << 2 << "-44,15";
        QTest::newRow("2.675 to hundredths") << 2.675 << 2 << "2,68";
        QTest::newRow("1.0005 to thousandths") << 1.0005 << 3 << "1,001";
        // The counterpart to the halves: a value really below the half must not be lifted, so any
        // allowance for binary error has to stay very small.
        QTest::newRow("below the half") << 0.04999 << 1 << "0,0";
        QTest::newRow("up into the first digit") << 0.05 << 1 << "0,1";
        // The carry runs through all the nines and adds a digit before the comma.
        QTest::newRow("carried through nines") << -999.95 << 1 << "-1000,0";
        // The sign has to go once nothing but zeros is left, or the text would read -0,0.
        QTest::newRow("negative, rounds to zero") << -0.04 << 1 << "0,0";
        QTest::newRow("tiny") << 1e-20 << 2 << "0,00";
        QTest::newRow("whole") << 123456.0 << 0 << "123456";
        // Away from zero also without decimals; rounding halves to even would give -2.
        QTest::newRow("half to a whole") << -2.5 << 0 << "-3";
    }
    void zahltext()
    {
        QFETCH(double, wert);
        QFETCH(int, stellen);
        // QTEST compares the result with the column named here, in the current data row.
        QTEST(Zahltext(wert, stellen, deutsch), "text");
    }

    // The same rows as tab-separated text and as CSV, in the German interface and in an
    // English one: the header always with all nine columns, t with two decimals, positions
    // and velocities with one, no thousands separators, no sign on a value that rounds to zero.
    void tabellen_data()
    {
        QTest::addColumn<QLocale>("ort");
        QTest::addColumn<Zeilen>("zeilen");
        QTest::addColumn<QString>("tabs");
        QTest::addColumn<QString>("csv");

        // The headings are German in every row below, the English one included: only the numbers
        // and the CSV separator follow the locale.
        const QString kopf = QStringLiteral(
            "t in s\tx in cm\ty Wurf in cm\ty Fall in cm\ty gleichförmig in cm\tvx in cm/s\t"
            "vy Wurf in cm/s\tvy Fall in cm/s\tvy gleichförmig in cm/s\n");
        const QString csvKopf = QStringLiteral(
            "t in s;x in cm;y Wurf in cm;y Fall in cm;y gleichförmig in cm;vx in cm/s;"
            "vy Wurf in cm/s;vy Fall in cm/s;vy gleichförmig in cm/s\r\n");
        QTest::newRow("empty table: the header alone") << deutsch << Zeilen{} << kopf << csvKopf;
        // The -0.0f entries are negative zeros, as a fall gives at t = 0. They must come out as
        // 0,0 without a sign.
        QTest::newRow("default throw, first two flashes")
            << deutsch
            << Genau(Zeilen{{0, 0, 0, -0.0f, 0, 200, 0, -0.0f, 0},
                            {0.1f, 20, -4.905f, -4.905f, 0, 200, -98.1f, -98.1f, 0}})
            << kopf + QStringLiteral("0,00\t0,0\t0,0\t0,0\t0,0\t200,0\t0,0\t0,0\t0,0\n"
                                     "0,10\t20,0\t-4,9\t-4,9\t0,0\t200,0\t-98,1\t-98,1\t0,0\n")
            << csvKopf + QStringLiteral("0,00;0,0;0,0;0,0;0,0;200,0;0,0;0,0;0,0\r\n"
                                        "0,10;20,0;-4,9;-4,9;0,0;200,0;-98,1;-98,1;0,0\r\n");
        // 123456.7 and -74747.3 show that the digits are not grouped, -0.04 that a value rounded
        // to zero loses its sign, and 0.05 that a half goes up to 0,1.
        QTest::newRow("large values and tiny negatives")
            << deutsch
            << Genau(Zeilen{
                   {12.345f, 123456.7f, -0.04f, -74747.3f, 1000, 10000, -0.04f, -12110.4f, 0.05f}})
            << kopf + QStringLiteral(
                          "12,35\t123456,7\t0,0\t-74747,3\t1000,0\t10000,0\t0,0\t-12110,4\t0,1\n")
            << csvKopf + QStringLiteral(
                             "12,35;123456,7;0,0;-74747,3;1000,0;10000,0;0,0;-12110,4;0,1\r\n");
        // With a decimal point the comma is free to part the CSV fields, so this header has commas
        // too. The text with tabs keeps the same header as in German.
        QTest::newRow("English interface")
            << englisch
            << Genau(Zeilen{{0.7f, 140, -240.345f, -240.345f, 0, 200, -686.7f, -686.7f, 0}})
            << kopf +
                   QStringLiteral("0.70\t140.0\t-240.3\t-240.3\t0.0\t200.0\t-686.7\t-686.7\t0.0\n")
            << QStringLiteral(
                   "t in s,x in cm,y Wurf in cm,y Fall in cm,y gleichförmig in cm,"
                   "vx in cm/s,vy Wurf in cm/s,vy Fall in cm/s,vy gleichförmig in cm/s\r\n"
                   "0.70,140.0,-240.3,-240.3,0.0,200.0,-686.7,-686.7,0.0\r\n");
    }
    void tabellen()
    {
        QFETCH(QLocale, ort);
        QFETCH(Zeilen, zeilen);
        QTEST(Tabellentext(zeilen, ort), "tabs");
        QTEST(CsvText(zeilen, ort), "csv");
    }

    void tabellenNehmenDieVorgabe()
    {
        const Zeilen zeilen =
            Genau(Zeilen{{0.3f, 60, -44.145f, -44.145f, 0, 200, -294.3f, -294.3f, 0}});
        // Both functions are called without a locale and must take the default set in
        // initTestCase: decimal commas, and semicolons in the CSV text.
        QCOMPARE(
            Tabellentext(zeilen),
            QStringLiteral("t in s\tx in cm\ty Wurf in cm\ty Fall in cm\ty gleichförmig in cm\t"
                           "vx in cm/s\tvy Wurf in cm/s\tvy Fall in cm/s\tvy gleichförmig in "
                           "cm/s\n0,30\t60,0\t-44,1\t-44,1\t0,0\t200,0\t-294,3\t-294,3\t0,0\n"));
        QCOMPARE(CsvText(zeilen),
                 QStringLiteral("t in s;x in cm;y Wurf in cm;y Fall in cm;y gleichförmig in cm;"
                                "vx in cm/s;vy Wurf in cm/s;vy Fall in cm/s;vy gleichförmig in "
                                "cm/s\r\n0,30;60,0;-44,1;-44,1;0,0;200,0;-294,3;-294,3;0,0\r\n"));
    }

    // Cells chosen in the table view, in any order: the rows and columns that hold one, cells
    // not chosen between them left empty, so a paste keeps them in their columns.
    void zellentext_data()
    {
        // Each pair is a row and a column, both counted from 0.
        QTest::addColumn<Zellen>("zellen");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << Zellen{} << QString();
        // Row 1, column 6 is the throw's vertical velocity at 0.1 s. Even a single cell ends with
        // a line feed.
        QTest::newRow("one cell") << Zellen{{1, 6}} << QStringLiteral("-98,1\n");
        // The text follows the order of the table, not that of the selection.
        QTest::newRow("a block, chosen backwards")
            << Zellen{{1, 1}, {1, 0}, {0, 1}, {0, 0}} << QStringLiteral("0,00\t0,0\n0,10\t20,0\n");
        // Row 1 holds no chosen cell and is left out altogether, with no blank line in its place.
        QTest::newRow("whole rows 0 and 2")
            << Zellen{{2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}, {2, 5}, {2, 6}, {2, 7}, {2, 8},
                      {0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}}
            << QStringLiteral("0,00\t0,0\t0,0\t0,0\t0,0\t200,0\t0,0\t0,0\t0,0\n"
                              "0,20\t40,0\t-19,6\t-19,6\t0,0\t200,0\t-196,2\t-196,2\t0,0\n");
        // Columns 0 and 7 are used, so those between them vanish. Row 0 lacks its cell in column 7
        // but keeps the tab, which is why its line is 0,00 followed by a tab and nothing else.
        QTest::newRow("two columns apart, not the same rows")
            << Zellen{{0, 0}, {1, 0}, {2, 0}, {1, 7}, {2, 7}}
            << QStringLiteral("0,00\t\n0,10\t-98,1\n0,20\t-196,2\n");
        // The table has rows 0 to 2 and columns 0 to 8. Four of the pairs lie outside and must add
        // neither a row nor a column; only row 2, column 1 remains.
        QTest::newRow("outside the table, ignored")
            << Zellen{{3, 0}, {-1, 0}, {0, 9}, {0, -1}, {2, 1}} << QStringLiteral("40,0\n");
    }
    void zellentext()
    {
        // The flashes at 0, 0.1 and 0.2 s of a horizontal throw with 200 cm/s. Throw and fall
        // therefore share their y and vy, while x grows by 20 cm a flash.
        const Zeilen zeilen =
            Genau(Zeilen{{0, 0, 0, -0.0f, 0, 200, 0, -0.0f, 0},
                         {0.1f, 20, -4.905f, -4.905f, 0, 200, -98.1f, -98.1f, 0},
                         {0.2f, 40, -19.62f, -19.62f, 0, 200, -196.2f, -196.2f, 0}});
        QFETCH(Zellen, zellen);
        QTEST(Zellentext(zeilen, zellen, deutsch), "text");
    }

    // Each motion with its own position and velocity; the fall stays at x = 0 and has no vx.
    void markentext_data()
    {
        QTest::addColumn<QLocale>("ort");
        QTest::addColumn<Bewegung>("art");
        QTest::addColumn<Messzeile>("zeile");
        QTest::addColumn<QString>("text");
        // The three motions have different heights and vertical velocities here, so a text that
        // took the wrong motion's value would be noticed.
        const Messzeile wurf30 =
            Genau({0.3f, 51.96f, -29.145f, -44.145f, 15, 173.2f, -194.3f, -294.3f, 100});
        // The tooltip writes a true minus sign, unlike the tables, which keep the plain hyphen
        // that other programs read as part of a number.
        QTest::newRow("throw") << deutsch << Bewegung::Wurf << wurf30
                               << QStringLiteral("Wurf: t = 0,30 s; x = 52,0 cm; y = −29,1 cm; vx "
                                                 "= 173,2 cm/s; vy = −194,3 cm/s");
        // The row has x = 51.96 and vx = 173.2, but these belong to the other two motions. For the
        // fall both must read 0,0.
        QTest::newRow("fall")
            << deutsch << Bewegung::Fall << wurf30
            << QStringLiteral(
                   "Fall: t = 0,30 s; x = 0,0 cm; y = −44,1 cm; vx = 0,0 cm/s; vy = −294,3 cm/s");
        QTest::newRow("uniform motion")
            << deutsch << Bewegung::Gleichf << wurf30
            << QStringLiteral("gleichförmige Bewegung: t = 0,30 s; x = 52,0 cm; y = 15,0 cm; "
                              "vx = 173,2 cm/s; vy = 100,0 cm/s");
        // Negative zeros must not bring the minus sign into the tooltip either.
        QTest::newRow("origin") << deutsch << Bewegung::Wurf
                                << Genau(Messzeile{0, 0, -0.0f, -0.0f, 0, 200, 0, -0.0f, 0})
                                << QStringLiteral("Wurf: t = 0,00 s; x = 0,0 cm; y = 0,0 cm; "
                                                  "vx = 200,0 cm/s; vy = 0,0 cm/s");
        // -1176.25 is exact in binary and a true half, so it goes away from zero to 1176.3. The x
        // of 1250.0 shows that thousands are not grouped here either.
        QTest::newRow("English locale")
            << englisch << Bewegung::Wurf
            << Genau(Messzeile{1.25f, 1250.04f, 62.5f, 0, 0, 1000.03f, -1176.25f, 0, 0})
            << QStringLiteral("Wurf: t = 1.25 s; x = 1250.0 cm; y = 62.5 cm; vx = 1000.0 cm/s; "
                              "vy = −1176.3 cm/s");
    }
    void markentext()
    {
        QFETCH(QLocale, ort);
        QFETCH(Bewegung, art);
        QFETCH(Messzeile, zeile);
        QTEST(Markentext(art, zeile, ort), "text");
    }

    // The texts that describe a throw name g where it is not the Earth's, and only there.
    void welt_data()
    {
        QTest::addColumn<int>("g");
        QTest::addColumn<QString>("parameterzeile");
        QTest::addColumn<QString>("beschreibung"); // the sentence the description adds
        QTest::addColumn<QString>("wurfzeile");
        // The part common to all three rows. Each adds only the date, or g and the date.
        const QString erde = QStringLiteral("Geschwindigkeit 200 cm/s, Startwinkel 30°, Starthöhe "
                                            "50 cm, Bildhöhe 150 cm, Stroboskopblitz alle 0,10 s, "
                                            "Zeitlupe Faktor 1");
        // With 981 cm/s² none of the three texts may mention g, so the added sentence is empty.
        QTest::newRow("Earth") << 981 << erde + QStringLiteral(" – 15.12.2026") << QString()
                               << QStringLiteral("Wurf mit 200 cm/s unter 30°, Starthöhe 50 cm");
        QTest::newRow("Moon") << 162 << erde + QStringLiteral(", g = 162 cm/s² – 15.12.2026")
                              << QStringLiteral(" Fallbeschleunigung 162 cm/s².")
                              << QStringLiteral(
                                     "Wurf mit 200 cm/s unter 30°, Starthöhe 50 cm, g = 162 cm/s²");
        QTest::newRow("Jupiter, four digits without a separator")
            << 2479 << erde + QStringLiteral(", g = 2479 cm/s² – 15.12.2026")
            << QStringLiteral(" Fallbeschleunigung 2479 cm/s².")
            << QStringLiteral("Wurf mit 200 cm/s unter 30°, Starthöhe 50 cm, g = 2479 cm/s²");
    }
    void welt()
    {
        QFETCH(int, g);
        QFETCH(QString, beschreibung);
        Parameter p{200, 30, 50, 150, 0.1f, 1};
        // The list above ends with the slow-motion factor, so g is set separately.
        p.g = g;
        QTEST(Parameterzeile(p, QDate(2026, 12, 15), deutsch), "parameterzeile");
        QTEST(Wurfzeile(p, deutsch), "wurfzeile");
        // After the parameters' sentence, before the marks'.
        const QString text = Bildbeschreibung(p, {}, false, deutsch);
        // The neighbouring sentences are part of the search text, which fixes the place of the
        // added one. For the Earth they must follow each other directly, so a superfluous mention
        // of g would fail here.
        const QString parameter = QStringLiteral("Zeitlupenfaktor 1.");
        QVERIFY2(text.contains(parameter + beschreibung + QStringLiteral(" Keine Marken.")),
                 qPrintable(text));
    }

    void parameterzeile()
    {
        // A speed of six digits must appear without grouping and the flash interval with two
        // decimals. g is not set and must not be named, so its initial value has to count as the
        // Earth's.
        const Parameter parameter{100000, 30, 50, 150, 0.05f, 10};
        // The date comes last, after a dash. In German it is 15.12.2026; the loop below checks the
        // order of day and month for the two English locales.
        QCOMPARE(Parameterzeile(parameter, QDate(2026, 12, 15), deutsch),
                 QStringLiteral("Geschwindigkeit 100000 cm/s, Startwinkel 30°, Starthöhe 50 cm, "
                                "Bildhöhe 150 cm, Stroboskopblitz alle 0,05 s, Zeitlupe Faktor "
                                "10 – 15.12.2026"));
        // The year in full in every language: a printed page is kept for years.
        for (const auto& [ort, datum] :
             {std::pair{englisch, QStringLiteral("12/15/2026")},
              std::pair{QLocale(QLocale::English, QLocale::UnitedKingdom),
                        QStringLiteral("15/12/2026")}})
            QVERIFY2(Parameterzeile(parameter, QDate(2026, 12, 15), ort).endsWith(datum),
                     qPrintable(ort.name()));
    }
};

// Runs with a QCoreApplication alone, so the suite needs no display. A test that used widgets
// could not be added here without changing this.
QTEST_GUILESS_MAIN(TestAusgabetext)
#include "test_ausgabetext.moc"
