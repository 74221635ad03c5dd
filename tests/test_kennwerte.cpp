// SPDX-License-Identifier: GPL-3.0-or-later
// The characteristic values against values worked out by hand, and their table as copied.
#include "modell/kennwerte.h"
#include "modell/parameter.h"
#include "modell/vorhersage.h"

#include <QTest>

namespace {

// Checks the numbers of an ideal throw and the texts built from them. Rows of input go through
// BerechneKennwerte; its result is turned into table rows by Kennwertzeilen, or into text to copy
// by KennwerteText and KennwerteKopie, and compared as finished strings, so rounding and number
// format are tested along with the formulas. The locale is passed in explicitly, which keeps the
// decimal comma independent of the machine's settings. A second group feeds a predicted and a real
// range to Vorhersageurteil and compares the sentence it returns, with the tolerance probed on
// both sides of its limit.
const QLocale deutsch(QLocale::German, QLocale::Germany);

} // namespace

// Qt Test pairs a slot with the one of the same name plus "_data": that one runs first, then the
// test runs once for each row. Renaming one of a pair means renaming the other.
class TestKennwerte : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // The values column in the table's order: rise time, apex height, apex x, time of flight,
    // range, landing speed, landing angle.
    void werte_data()
    {
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("winkel");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<QStringList>("werte");
        // Start and landing coincide, so the times and lengths are 0, while the landing keeps the
        // starting speed and its angle of 0°.
        QTest::newRow("default: horizontal from the ground line")
            << 200 << 0 << 0 << QStringList{"0,000", "0,0", "0,0", "0,000", "0,0", "200,0", "0,0"};
        // By hand: 250 * sin 40° = 160.7 cm/s upwards, 160.7 / 981 = 0.164 s to the apex, 160.7² /
        // 1962 = 13.2 cm. The landing speed is sqrt(250² + 2 * 981 * 50) = 400.7 cm/s.
        QTest::newRow("250 cm/s at 40 degrees from 50 cm")
            << 250 << 40 << 50
            << QStringList{"0,164", "13,2", "31,4", "0,523", "100,1", "400,7", "61,5"};
        QTest::newRow("vertical") << 300 << 90 << 0 << QStringList{"0,306", "45,9",  "0,0", "0,612",
                                                                   "0,0",   "300,0", "90,0"};
        QTest::newRow("speed 0: a fall from 100 cm")
            << 0 << 0 << 100 << QStringList{"0,000", "0,0", "0,0", "0,452", "0,0", "442,9", "90,0"};
        // With no speed at all the direction is undefined; 90° is expected, as for a fall from a
        // height.
        QTest::newRow("speed 0 on the ground line")
            << 0 << 0 << 0 << QStringList{"0,000", "0,0", "0,0", "0,000", "0,0", "0,0", "90,0"};
        // Large values are expected without a thousands separator, although German number format
        // knows one.
        QTest::newRow("largest speed and height")
            << 100000 << 45 << 10000
            << QStringList{"72,080",     "2548420,0", "5096840,0", "144,302",
                           "10203670,1", "100098,1",  "45,1"};
        QTest::newRow("from 100 m")
            << 200 << 30 << 10000
            << QStringList{"0,102", "5,1", "17,7", "4,618", "799,9", "4434,0", "87,8"};
    }
    void werte()
    {
        QFETCH(int, v);
        QFETCH(int, winkel);
        QFETCH(int, hoehe);
        QFETCH(QStringList, werte);
        // The last three values are the same for all rows. g is not in the list and keeps its
        // default, which the expected values put at 981: 300 / 981 = 0.306 s in the vertical row.
        const Parameter p{v, winkel, hoehe, 150, 0.1f, 1};
        QStringList ist;
        for (const Kennwertzeile& z : Kennwertzeilen(BerechneKennwerte(p), deutsch))
            ist.append(z.wert);
        // Comparing whole lists also catches a missing, additional or reordered table row.
        QCOMPARE(ist, werte);
    }

    // Other worlds, against values worked out by hand: with g = 162 a vertical 324 cm/s rises
    // for 2 s to 324 cm, and so on.
    void andereWelten_data()
    {
        QTest::addColumn<int>("g");
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("winkel");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<QStringList>("werte");
        QTest::newRow("Moon, vertical")
            << 162 << 324 << 90 << 0
            << QStringList{"2,000", "324,0", "0,0", "4,000", "0,0", "324,0", "90,0"};
        QTest::newRow("Moon, 45 degrees: range v^2/g")
            << 162 << 200 << 45 << 0
            << QStringList{"0,873", "61,7", "123,5", "1,746", "246,9", "200,0", "45,0"};
        QTest::newRow("Mars, vertical")
            << 371 << 371 << 90 << 0
            << QStringList{"1,000", "185,5", "0,0", "2,000", "0,0", "371,0", "90,0"};
        // Half of 2479 * 2² is 4958 cm, and 2479 * 2 is 4958 cm/s: the height and the landing
        // speed agree only because the fall lasts 2 s.
        QTest::newRow("Jupiter, a fall of 2 s")
            << 2479 << 0 << 0 << 4958
            << QStringList{"0,000", "0,0", "0,0", "2,000", "0,0", "4958,0", "90,0"};
        QTest::newRow("smallest g")
            << 1 << 1 << 90 << 0
            << QStringList{"1,000", "0,5", "0,0", "2,000", "0,0", "1,0", "90,0"};
        QTest::newRow("largest g, a fall of 1 s")
            << 10000 << 0 << 0 << 5000
            << QStringList{"0,000", "0,0", "0,0", "1,000", "0,0", "10000,0", "90,0"};
    }
    void andereWelten()
    {
        QFETCH(int, g);
        QFETCH(int, v);
        QFETCH(int, winkel);
        QFETCH(int, hoehe);
        QFETCH(QStringList, werte);
        Parameter p{v, winkel, hoehe, 150, 0.1f, 1};
        // Set after the list above, which stops before g.
        p.g = g;
        QStringList ist;
        for (const Kennwertzeile& z : Kennwertzeilen(BerechneKennwerte(p), deutsch))
            ist.append(z.wert);
        QCOMPARE(ist, werte);
    }

    void kopiertext()
    {
        const Parameter p{250, 40, 50, 150, 0.1f, 1};
        QCOMPARE(KennwerteText(BerechneKennwerte(p), deutsch),
                 QStringLiteral("Größe\tWert\tEinheit\n"
                                "Steigzeit\t0,164\ts\n"
                                "Scheitelhöhe über dem Start\t13,2\tcm\n"
                                "Scheitel bei x\t31,4\tcm\n"
                                "Flugzeit bis zur Bodenlinie\t0,523\ts\n"
                                "Wurfweite\t100,1\tcm\n"
                                "Auftreffgeschwindigkeit\t400,7\tcm/s\n"
                                "Auftreffwinkel\t61,5\t°\n"));
        // The copy names the throw first, on the Moon with its g.
        Parameter mond = p;
        mond.g = 162;
        const QString kopie = KennwerteKopie(mond, BerechneKennwerte(mond), deutsch);
        QVERIFY2(kopie.startsWith(
                     QStringLiteral("Wurf mit 250 cm/s unter 40°, Starthöhe 50 cm, g = 162 cm/s²\n"
                                    "Größe\tWert\tEinheit\nSteigzeit\t0,992\ts\n")),
                 qPrintable(kopie));
        // One line for the throw, one for the headings and seven values, each ended by a line
        // break, the last one too.
        QCOMPARE(kopie.count(QLatin1Char('\n')), 9);
    }
    // A hit is within 2 % of the exact range; the text's numbers are whole centimetres.
    void vorhersage_data()
    {
        // The L on the predictions below is needed: Qt Test checks a value's type against its
        // column at run time, and a plain int would not match long.
        QTest::addColumn<long>("vorhersage");
        QTest::addColumn<double>("wurfweite");
        QTest::addColumn<QString>("urteil");
        QTest::newRow("short") << 150L << 176.3 << "Vorhersage 150 cm, Wurf 176 cm: 26 cm zu kurz";
        QTest::newRow("far") << 200L << 176.3 << "Vorhersage 200 cm, Wurf 176 cm: 24 cm zu weit";
        // Exactly 2 off at a tolerance of 0.02 * 100 = 2 cm: the limit itself still counts as a
        // hit.
        QTest::newRow("hit, short by 2 %")
            << 98L << 100.0 << "Vorhersage 98 cm, Wurf 100 cm: getroffen";
        QTest::newRow("hit, far by 2 %")
            << 102L << 100.0 << "Vorhersage 102 cm, Wurf 100 cm: getroffen";
        QTest::newRow("just outside 2 %")
            << 97L << 100.0 << "Vorhersage 97 cm, Wurf 100 cm: 3 cm zu kurz";
        QTest::newRow("exact") << 176L << 176.3 << "Vorhersage 176 cm, Wurf 176 cm: getroffen";
        // 0.4 cm off is more than 2 % of 10.4 cm, yet both read 10 cm: counted as the hit it reads.
        QTest::newRow("miss below a centimetre")
            << 10L << 10.4 << "Vorhersage 10 cm, Wurf 10 cm: getroffen";
        // 2 % of 0 leaves no tolerance, so only the exact spot hits here and 1 cm beside it is a
        // miss.
        QTest::newRow("range 0, on the spot")
            << 0L << 0.0 << "Vorhersage 0 cm, Wurf 0 cm: getroffen";
        QTest::newRow("range 0, missed") << 1L << 0.0 << "Vorhersage 1 cm, Wurf 0 cm: 1 cm zu weit";
        QTest::newRow("behind the origin")
            << -20L << 100.1 << "Vorhersage -20 cm, Wurf 100 cm: 120 cm zu kurz";
        // 2 % of the range is 204073.4 cm and the prediction is 203670.1 cm short, just inside.
        QTest::newRow("far range")
            << 10000000L << 10203670.1 << "Vorhersage 10000000 cm, Wurf 10203670 cm: getroffen";
    }
    void vorhersage()
    {
        QFETCH(long, vorhersage);
        QFETCH(double, wurfweite);
        QFETCH(QString, urteil);
        QCOMPARE(Vorhersageurteil(vorhersage, wurfweite), urteil);
    }
    // Where two pixels hold more centimetres than 2 % of the range, they are the tolerance.
    void vorhersageZweiPixel_data()
    {
        QTest::addColumn<long>("vorhersage");
        QTest::addColumn<double>("wurfweite");
        QTest::addColumn<double>("cmJePixel");
        QTest::addColumn<QString>("urteil");
        // Two pixels are 2 * 18.35 = 36.7 cm, against 2 % of 63 = 1.26 cm. 99 is 36 cm off and
        // hits; 100 in the next row is 37 cm off and misses.
        QTest::newRow("picture height 10000, two pixels off")
            << 99L << 63.0 << 18.35 << "Vorhersage 99 cm, Wurf 63 cm: getroffen";
        QTest::newRow("picture height 10000, beyond two pixels")
            << 100L << 63.0 << 18.35 << "Vorhersage 100 cm, Wurf 63 cm: 37 cm zu weit";
        // Here two pixels are only 0.55 cm and 2 % is 20 cm, so the larger of the two decides: 980
        // is on the limit, 979 beyond it.
        QTest::newRow("2 % wider than two pixels")
            << 980L << 1000.0 << 0.275 << "Vorhersage 980 cm, Wurf 1000 cm: getroffen";
        QTest::newRow("2 % wider, just outside")
            << 979L << 1000.0 << 0.275 << "Vorhersage 979 cm, Wurf 1000 cm: 21 cm zu kurz";
    }
    void vorhersageZweiPixel()
    {
        QFETCH(long, vorhersage);
        QFETCH(double, wurfweite);
        QFETCH(double, cmJePixel);
        QFETCH(QString, urteil);
        QCOMPARE(Vorhersageurteil(vorhersage, wurfweite, cmJePixel), urteil);
    }
};

// Starts without a GUI application, which suffices for values and strings; a test that opens a
// window needs QTEST_MAIN instead.
QTEST_GUILESS_MAIN(TestKennwerte)
#include "test_kennwerte.moc"
