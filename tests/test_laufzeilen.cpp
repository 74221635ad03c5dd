// SPDX-License-Identifier: GPL-3.0-or-later
// A run with the throw in air beside the ideal one: the rows each flash and landing adds, where
// the discs stand, and when a run that stops at the ground ends.
#include "modell/bewegung.h"
#include "modell/laufzeilen.h"
#include "modell/umgebung.h"

#include <QTest>
#include <cmath>

namespace {

constexpr double tennisK = 0.0183; // 1/m, about a tennis ball's

// 300 cm/s at `grad`, from 40 cm above the ground, stopping there.
Laufwerte AmBoden(double k, int grad = 50)
{
    Laufwerte lauf;
    lauf.vx = float(300 * std::cos(grad * M_PI / 180));
    lauf.vy = float(300 * std::sin(grad * M_PI / 180));
    lauf.dt = 0.05f;
    lauf.xRechts = 1000;
    lauf.yUnten = -1000;
    lauf.hoehe = 40;
    lauf.landung = float((lauf.vy + std::sqrt(double(lauf.vy) * lauf.vy + 2 * 981.0 * 40)) / 981);
    lauf.luft = LuftbahnFuer(lauf.vx, lauf.vy, lauf.g, k, lauf.hoehe, lauf.xRechts, lauf.yUnten, 1);
    lauf.luftLandung = float(*lauf.luft->landezeit(lauf.hoehe));
    return lauf;
}

} // namespace

class TestLaufzeilen : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Each throw stops at its own landing: the rows drop the one that has landed, and the run
    // ends when both are down.
    void jederLandetFuerSich_data()
    {
        QTest::addColumn<double>("k");
        QTest::addColumn<int>("grad");
        QTest::addColumn<bool>("luftZuerst");
        // Thrown up, the ball in air rises less and lands first; thrown level, it falls slower.
        QTest::newRow("tennis ball, 50°") << tennisK << 50 << true;
        QTest::newRow("strong drag, 50°") << 5.0 << 50 << true;
        QTest::newRow("strong drag, level") << 5.0 << 0 << false;
    }
    void jederLandetFuerSich()
    {
        QFETCH(double, k);
        QFETCH(int, grad);
        QFETCH(bool, luftZuerst);
        const Laufwerte lauf = AmBoden(k, grad);
        QVERIFY(lauf.luftLandung != lauf.landung);
        const std::vector<Aufschlag> aufschlaege = Aufschlaege(lauf);
        QCOMPARE(aufschlaege.size(), std::size_t(2));
        QVERIFY(aufschlaege[0].t < aufschlaege[1].t);
        QCOMPARE(Landeende(lauf), aufschlaege[1].t);
        QCOMPARE(aufschlaege[0].luft, luftZuerst);

        // Between the landings the row holds the throw still flying, alone.
        const float zwischen = (aufschlaege[0].t + aufschlaege[1].t) / 2;
        const Messzeile mitte = Blitzzeile(lauf, zwischen);
        QCOMPARE(mitte.ideal, luftZuerst);
        QCOMPARE(mitte.luft.has_value(), !luftZuerst);
        QVERIFY(!LaufEndet(lauf, zwischen));
        QVERIFY(LaufEndet(lauf, Landeende(lauf)));

        // Each landing row has its throw on the ground line itself.
        for (const Aufschlag& a : aufschlaege) {
            const Messzeile z = Landezeile(lauf, a);
            QCOMPARE(z.t, a.t);
            if (a.luft)
                QCOMPARE(z.luft->y, -40.0);
            else
                QCOMPARE(z.yWurf, -40.0f);
        }
        // A landed throw's disc stays where it landed.
        const Messzeile danach = Scheibenzeile(lauf, aufschlaege[1].t + 1);
        QCOMPARE(danach.yWurf, -40.0f);
        QCOMPARE(danach.luft->y, -40.0);
        QCOMPARE(danach.luft->x, Landezeile(lauf, {lauf.luftLandung, true}).luft->x);
    }

    // The ideal throw's landing row holds the throw in air at the landing's own time, not at
    // the hundredth of a second the flashes fall on.
    void landezeileZuEinemAugenblick_data()
    {
        QTest::addColumn<double>("k");
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("hoehe");
        // Lands at 0.5530 s, which the flashes' rounding would make 0.55 s.
        QTest::newRow("table-tennis ball, level from 150 cm")
            << Widerstand({erdG, Luft::tischtennis}) << 500 << 150;
        // Lands at 0.2856 s.
        QTest::newRow("strong drag, level from 40 cm") << 5.0 << 300 << 40;
    }
    void landezeileZuEinemAugenblick()
    {
        QFETCH(double, k);
        QFETCH(int, v);
        QFETCH(int, hoehe);
        Laufwerte lauf{float(v), 0, 0.05f, 1, 1000, -1000};
        lauf.hoehe = hoehe;
        lauf.landung = float(std::sqrt(2.0 * hoehe / 981));
        lauf.luft = LuftbahnFuer(lauf.vx, lauf.vy, lauf.g, k, hoehe, lauf.xRechts, lauf.yUnten, 1);
        lauf.luftLandung = float(*lauf.luft->landezeit(hoehe));
        QVERIFY(lauf.landung < lauf.luftLandung);
        const Messzeile z = Landezeile(lauf, {lauf.landung, false});
        QCOMPARE(z.t, lauf.landung);
        QVERIFY(z.luft);
        QCOMPARE(*z.luft, lauf.luft->bei(double(lauf.landung)));
        QVERIFY(z.luft->x != lauf.luft->bei(Blitzzeit(lauf.landung)).x);
    }

    // A landing's row holds the throws at its exact time, which the 32-bit time only comes
    // near; without the exact time, at the 32-bit one.
    void landungenGenau_data()
    {
        QTest::addColumn<int>("grad");
        QTest::addColumn<bool>("genau");
        QTest::newRow("the one in air first, exact") << 50 << true;
        QTest::newRow("the ideal throw first, exact") << 0 << true;
        QTest::newRow("the one in air first, 32-bit") << 50 << false;
        QTest::newRow("the ideal throw first, 32-bit") << 0 << false;
    }
    void landungenGenau()
    {
        QFETCH(int, grad);
        QFETCH(bool, genau);
        Laufwerte lauf = AmBoden(5.0, grad);
        const double luftGenau = *lauf.luft->landezeit(lauf.hoehe);
        const double idealGenau =
            (lauf.vy + std::sqrt(double(lauf.vy) * lauf.vy + 2 * 981.0 * 40)) / 981;
        QVERIFY(double(lauf.luftLandung) != luftGenau);
        QVERIFY(double(lauf.landung) != idealGenau);
        if (genau) {
            lauf.luftLandungGenau = luftGenau;
            lauf.landungGenau = idealGenau;
        }
        const double luftDann = genau ? luftGenau : double(lauf.luftLandung);
        const double idealDann = genau ? idealGenau : double(lauf.landung);
        const Aufschlag luft{lauf.luftLandung, true};
        const Aufschlag ideal{lauf.landung, false};
        QCOMPARE(Landezeitpunkt(lauf, luft), luftDann);
        QCOMPARE(Landezeitpunkt(lauf, ideal), idealDann);

        const Messzeile luftZeile = Landezeile(lauf, luft);
        QCOMPARE(luftZeile.t, lauf.luftLandung);
        QCOMPARE(luftZeile.luft->x, lauf.luft->bei(luftDann).x);
        QCOMPARE(luftZeile.luft->vy, lauf.luft->bei(luftDann).vy);
        QCOMPARE(luftZeile.luft->y, -40.0);
        QCOMPARE(Scheibenzeile(lauf, lauf.luftLandung + 1).luft, luftZeile.luft);
        // Before its own landing the ideal throw's row holds the one in air there too.
        const Messzeile idealZeile = Landezeile(lauf, ideal);
        QCOMPARE(idealZeile.t, lauf.landung);
        if (idealZeile.luft)
            QCOMPARE(*idealZeile.luft, lauf.luft->bei(idealDann));
        else
            QVERIFY(lauf.luftLandung < lauf.landung);
    }

    // Without stopping at the ground both throws go on, and the rows hold both.
    void ohneBodenhalt()
    {
        Laufwerte lauf = AmBoden(tennisK);
        lauf.landung = lauf.luftLandung = std::numeric_limits<float>::infinity();
        QVERIFY(Aufschlaege(lauf).empty());
        const Messzeile z = Blitzzeile(lauf, 2.0f);
        QVERIFY(z.ideal);
        QVERIFY(z.luft);
        // The air path covers as long as the ideal throw stays within twice the bounds.
        QVERIFY(lauf.luft->ende() >= 2.0 * 1000 / lauf.vx * 0.999 ||
                lauf.luft->ende() >=
                    (lauf.vy + std::sqrt(double(lauf.vy) * lauf.vy + 4 * 981.0 * 1000)) / 981 *
                        0.999);
        QCOMPARE(z.luft->x, lauf.luft->bei(2.0).x);
    }

    // Without air nothing changes: one landing, the ideal throw's.
    void ohneLuft()
    {
        Laufwerte lauf = AmBoden(tennisK);
        lauf.luft.reset();
        const std::vector<Aufschlag> aufschlaege = Aufschlaege(lauf);
        QCOMPARE(aufschlaege, (std::vector<Aufschlag>{{lauf.landung, false}}));
        QCOMPARE(Landeende(lauf), lauf.landung);
        const Messzeile z = Blitzzeile(lauf, 0.1f);
        QVERIFY(!z.luft);
        QCOMPARE(z, Augenblick(lauf.vx, lauf.vy, 0.1f));
    }
};

QTEST_GUILESS_MAIN(TestLaufzeilen)
#include "test_laufzeilen.moc"
