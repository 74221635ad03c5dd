// SPDX-License-Identifier: GPL-3.0-or-later
// The throws compared: the range over the angle and the angles to a target, the closed forms
// held against the model's throw and the values with air against the characteristic values.
#include "modell/ausgabetext.h"
#include "modell/kennwerte.h"
#include "modell/parameter.h"
#include "modell/winkelweite.h"
#include "modell/zielwinkel.h"

#include <QTest>
#include <cmath>

namespace {

// The expected strings use a decimal comma, so the locale is fixed here rather than taken from the
// machine.
const QLocale deutsch(QLocale::German, QLocale::Germany);

// The range's maximum by brute force over the model's throw.
Groesstweite GesuchtesMaximum(double v, double hoehe, double g)
{
    Groesstweite best;
    // Steps of 0.001° with both ends included. The best step lies next to the true maximum, which
    // is what allows the narrow tolerances in groessteWeite().
    for (int i = 0; i <= 90000; ++i) {
        const Winkelwerte w = WinkelwerteBei(v, i / 1000.0, hoehe, g);
        // Strictly greater, so of equal ranges the flattest angle stays.
        if (w.weite > best.weite)
            best = {w.winkel, w.weite};
    }
    return best;
}

} // namespace

// Qt Test runs a slot once per row of its namesake ending in _data. QFETCH finds a column by name
// and type, so both must agree with addColumn.
class TestWurfvergleich : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void groessteWeite_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("hoehe");
        QTest::addColumn<double>("g");
        QTest::addColumn<QString>("text"); // range and angle as the chart labels them
        QTest::newRow("from the ground line") << 500.0 << 0.0 << 981.0 << "254,8 cm bei 45,0°";
        // By hand: √(500² + 2·981·100) = 667.98, the range is 500/981·667.98 = 340.5 cm and the
        // angle atan(500/667.98) = 36.8°. Starting higher makes the best throw flatter than 45°.
        QTest::newRow("from 100 cm") << 500.0 << 100.0 << 981.0 << "340,5 cm bei 36,8°";
        QTest::newRow("slow, from high up") << 200.0 << 300.0 << 981.0 << "161,6 cm bei 14,2°";
        QTest::newRow("on the moon") << 300.0 << 50.0 << 162.0 << "603,5 cm bei 42,6°";
    }
    void groessteWeite()
    {
        QFETCH(double, v);
        QFETCH(double, hoehe);
        QFETCH(double, g);
        QFETCH(QString, text);
        const Groesstweite formel = GroessteWeiteOhneLuft(v, hoehe, g);
        const Groesstweite gesucht = GesuchtesMaximum(v, hoehe, g);
        // Two steps of the search.
        QVERIFY(std::abs(formel.winkel - gesucht.winkel) < 2e-3);
        // The search only samples the curve, so it cannot exceed the true maximum. The curve is
        // flat there, so missing the top by a fraction of a step costs far less than 1e-6 cm.
        QVERIFY(formel.weite >= gesucht.weite && formel.weite - gesucht.weite < 1e-6);
        QCOMPARE(Zahltext(formel.weite, 1, deutsch) + " cm bei " +
                     Zahltext(formel.winkel, 1, deutsch) + "°",
                 text);
        // Called without k, the general function has to agree with the closed form.
        QCOMPARE(GroessteWeite(v, hoehe, g).weite, formel.weite);
    }

    // The table's whole angles are the window's throws: their values are Kennwerte's, without
    // air and with it, to the last shown digit.
    void tabelleWieKennwerte_data()
    {
        QTest::addColumn<double>("k");
        QTest::newRow("without air") << 0.0;
        QTest::newRow("table-tennis ball") << 0.5;
        QTest::newRow("shuttlecock") << 3.0;
    }
    void tabelleWieKennwerte()
    {
        QFETCH(double, k);
        Parameter p;
        p.vgleichf = 450;
        p.Hoehe = 80;
        p.g = 981;
        p.k = k;
        const std::vector<Winkelwerte> tabelle = Winkeltabelle(p.vgleichf, p.Hoehe, p.g, k);
        // Without a step argument the table advances by half a degree, and 0° to 90° inclusive
        // gives 181 rows.
        QCOMPARE(tabelle.size(), std::size_t(181));
        QCOMPARE(tabelle.front().winkel, 0.0);
        QCOMPARE(tabelle.back().winkel, 90.0);
        for (int winkel = 0; winkel <= 90; winkel += 5) {
            p.Winkel = winkel;
            // The characteristic values come from two functions, one for throws with air and one
            // without, while the table covers both through its k argument.
            const Kennwerte kennwerte = k > 0 ? *LuftKennwerteVon(p) : BerechneKennwerte(p);
            // Two rows per degree: 45° is row 90. A different default step would break this index.
            const Winkelwerte& zeile = tabelle[std::size_t(2 * winkel)];
            QCOMPARE(zeile.winkel, double(winkel));
            // Compared as displayed text, so differences that vanish in rounding are accepted: one
            // decimal for lengths, three for the time.
            QCOMPARE(Zahltext(zeile.weite, 1, deutsch), Zahltext(kennwerte.wurfweite, 1, deutsch));
            QCOMPARE(Zahltext(zeile.scheitelhoehe, 1, deutsch),
                     Zahltext(kennwerte.scheitelhoehe, 1, deutsch));
            QCOMPARE(Zahltext(zeile.flugzeit, 3, deutsch),
                     Zahltext(kennwerte.flugzeit, 3, deutsch));
        }
    }

    // With air the range is shorter and its top lies flatter; it is the table's top.
    void groessteWeiteMitLuft()
    {
        const double v = 800, hoehe = 0, g = 981, k = 1;
        const Groesstweite luft = GroessteWeite(v, hoehe, g, k);
        const Groesstweite ohne = GroessteWeiteOhneLuft(v, hoehe, g);
        QVERIFY(luft.weite < ohne.weite);
        QVERIFY(luft.winkel < 45);
        // A finer table than the default, at 0.1°. The slack of 1e-6 allows for numerical error in
        // the maximum.
        for (const Winkelwerte& w : Winkeltabelle(v, hoehe, g, k, 0.1))
            QVERIFY(w.weite <= luft.weite + 1e-6);
        // Half a degree to either side must already be shorter. This ties down the angle, which
        // the comparison of ranges alone would leave open.
        QVERIFY(WinkelwerteBei(v, luft.winkel - 0.5, hoehe, g, k).weite < luft.weite);
        QVERIFY(WinkelwerteBei(v, luft.winkel + 0.5, hoehe, g, k).weite < luft.weite);
    }

    // The angles the target asks for: each one's path passes through it.
    void zielwinkel_data()
    {
        QTest::addColumn<double>("v");
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("k");
        QTest::addColumn<QStringList>("winkel");
        QTest::newRow("two, above the start")
            << 555.0 << 180.0 << 20.0 << 0.0 << QStringList{"24,6", "71,7"};
        // On level ground sin 2w = 981·200/500² = 0.7848, so 2w is 51.70° or 128.30°, and w is
        // 25.85° or 64.15°.
        QTest::newRow("two, level") << 500.0 << 200.0 << 0.0 << 0.0 << QStringList{"25,9", "64,1"};
        // The flat solution has a tangent of about -0.96, roughly 44° below the horizontal. Only
        // the steep one counts.
        QTest::newRow("one, below the start: the flat one points down")
            << 300.0 << 100.0 << -200.0 << 0.0 << QStringList{"70,3"};
        QTest::newRow("straight up") << 300.0 << 0.0 << 40.0 << 0.0 << QStringList{"90,0"};
        QTest::newRow("none: too far") << 300.0 << 200.0 << 20.0 << 0.0 << QStringList{};
        QTest::newRow("none: behind the start") << 300.0 << -50.0 << 0.0 << 0.0 << QStringList{};
        QTest::newRow("two in air") << 555.0 << 180.0 << 20.0 << 0.1 << QStringList{"27,9", "65,8"};
        QTest::newRow("straight up in air") << 300.0 << 0.0 << 40.0 << 0.1 << QStringList{"90,0"};
        // Without air this throw would rise to 300²/(2·981) = 45.9 cm. The target at 45 cm is
        // therefore missed only because of the drag.
        QTest::newRow("straight up, too high in air")
            << 300.0 << 0.0 << 45.0 << 0.1 << QStringList{};
        // Without air √(981·(20 + √(200² + 20²))) = 465.6 cm/s would be enough, less than the 480
        // given here.
        QTest::newRow("none in air, reached without")
            << 480.0 << 200.0 << 20.0 << 2.0 << QStringList{};
    }
    void zielwinkel()
    {
        QFETCH(double, v);
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, k);
        QFETCH(QStringList, winkel);
        const Zielloesung loesung = Zielwinkel(v, x, y, 981, k);
        QStringList texte;
        for (const double w : loesung.winkel) {
            texte << Zahltext(w, 1, deutsch);
            // Checks the angle independently of the expected text, by how close its path comes to
            // the target.
            QVERIFY2(Zielabstand(v, w, x, y, 981, k) < 1e-3, qPrintable(texte.back()));
        }
        // The order counts too: the flatter angle comes first.
        QCOMPARE(texte, winkel);
        // An empty list and a least speed above v must mean the same. This holds for the target
        // behind the start as well, where vMin has to exceed the 300 given.
        QVERIFY(winkel.isEmpty() == (loesung.vMin > v));
    }

    // The least speed puts the target on the envelope: one angle there, none just below.
    void mindestgeschwindigkeit_data()
    {
        QTest::addColumn<double>("x");
        QTest::addColumn<double>("y");
        QTest::addColumn<double>("k");
        QTest::newRow("level") << 300.0 << 0.0 << 0.0;
        QTest::newRow("above") << 200.0 << 150.0 << 0.0;
        QTest::newRow("below") << 250.0 << -100.0 << 0.0;
        QTest::newRow("in air") << 300.0 << 50.0 << 1.5;
        QTest::newRow("straight up in air") << 0.0 << 50.0 << 0.5;
    }
    void mindestgeschwindigkeit()
    {
        QFETCH(double, x);
        QFETCH(double, y);
        QFETCH(double, k);
        const double g = 981;
        // Only vMin is used here. The speed of 1 is far too low for these targets, so this also
        // shows that the least speed is reported when no angle exists.
        const double vMin = Zielwinkel(1, x, y, g, k).vMin;
        if (k == 0) {
            // For the level target this is √(981·300) = 542.5 cm/s.
            QCOMPARE(vMin, std::sqrt(g * (y + std::hypot(x, y))));
            // Just above the least speed the two solutions are only thousandths of a degree apart
            // and must be returned as one angle.
            QVERIFY(Zielwinkel(vMin * (1 + 1e-9), x, y, g).winkel.size() == 1);
        } else {
            // With air the test has no formula to compare with, only the bound that drag must
            // raise the speed needed.
            QVERIFY(vMin > MindestgeschwindigkeitOhneLuft(x, y, g));
        }
        QVERIFY(Zielwinkel(vMin - 0.5, x, y, g, k).winkel.empty());
        // The next whole speed, for example 543 for 542.5, must be enough to hit the target.
        const Zielloesung knapp = Zielwinkel(std::ceil(vMin), x, y, g, k);
        QVERIFY(!knapp.winkel.empty());
        for (const double w : knapp.winkel)
            QVERIFY(Zielabstand(std::ceil(vMin), w, x, y, g, k) < 1e-3);
    }

    // A throw at the whole angle misses by a little; a throw far off by its distance.
    void zielabstand()
    {
        // At speed 0 the path never gets closer than its start, so the distance is that of the
        // target itself: √(30² + 40²) = 50.
        QCOMPARE(Zielabstand(0, 0, 30, 40, 981), 50.0);
        const double w = Zielwinkel(500, 200, 0, 981).winkel.front();
        // The flat angle of 25.85° becomes 26°, which carries about 0.8 cm too far on the level.
        // The path passes the target at a slant, so the nearest distance is smaller, about 0.4 cm.
        const double daneben = Zielabstand(500, std::round(w), 200, 0, 981);
        QVERIFY(daneben > 0.1 && daneben < 1);
    }
};

QTEST_GUILESS_MAIN(TestWurfvergleich)
#include "test_wurfvergleich.moc"
