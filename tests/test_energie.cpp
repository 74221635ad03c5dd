// SPDX-License-Identifier: GPL-3.0-or-later
// The energy of the throw per unit of mass: constant to its last shown digit without air, and
// falling by exactly the work of the drag with it; the copied text.
#include "modell/ausgabetext.h"
#include "modell/bewegung.h"
#include "modell/energie.h"
#include "modell/kennwerte.h"
#include "modell/luftarbeit.h"
#include "modell/luftwiderstand.h"
#include "modell/luftwurf.h"
#include "modell/parameter.h"

#include <QTest>
#include <cmath>

namespace {

const QLocale deutsch(QLocale::German, QLocale::Germany);

// The rows of a run that stops at the ground, with their exact values as the program makes
// them: one per flash, and the landing's on the ground line.
std::vector<Messzeile> Laufzeilen(int v, int winkel, int hoehe, int g, double dt)
{
    Parameter p;
    p.vgleichf = v;
    p.Winkel = winkel;
    p.Hoehe = hoehe;
    p.g = g;
    const double flugzeit = BerechneKennwerte(p).flugzeit;
    std::vector<Messzeile> zeilen;
    for (int k = 0; k * dt < flugzeit; ++k) {
        Messzeile z;
        z.t = float(k * dt);
        z.genau = GenauerAugenblick(v, winkel, Blitzzeit(z.t), g);
        zeilen.push_back(z);
    }
    Messzeile landung;
    landung.t = float(flugzeit);
    landung.genau = GenaueLandung(v, winkel, hoehe, flugzeit, g);
    zeilen.push_back(landung);
    return zeilen;
}

} // namespace

class TestEnergie : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void ohneLuftKonstant_data()
    {
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("winkel");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<int>("g");
        QTest::addColumn<double>("dt");
        QTest::addColumn<QString>("summe");
        QTest::newRow("default throw, 200 cm/s at 0° from 1 m")
            << 200 << 0 << 100 << erdG << 0.1 << QStringLiteral("11,810");
        QTest::newRow("250 cm/s at 40° from 50 cm, every 5/100 s")
            << 250 << 40 << 50 << erdG << 0.05 << QStringLiteral("8,030");
        // (10^2 / 2 + 981 · 5) / 10^4 = 0.4955 exactly: a half that binary noise must not decide.
        QTest::newRow("sum on a decimal half")
            << 10 << 0 << 5 << erdG << 0.01 << QStringLiteral("0,496");
        QTest::newRow("steep and high, on the Moon")
            << 731 << 83 << 1234 << 162 << 0.37 << QStringLiteral("46,709");
        QTest::newRow("straight up from the ground")
            << 500 << 90 << 0 << erdG << 0.01 << QStringLiteral("12,500");
    }

    void ohneLuftKonstant()
    {
        QFETCH(int, v);
        QFETCH(int, winkel);
        QFETCH(int, hoehe);
        QFETCH(int, g);
        QFETCH(double, dt);
        QFETCH(QString, summe);
        const std::vector<Messzeile> zeilen = Laufzeilen(v, winkel, hoehe, g, dt);
        QVERIFY(zeilen.size() > 3);
        for (const Messzeile& z : zeilen) {
            const Energie e = *EnergieIn(Bewegung::Wurf, z, g, hoehe);
            QCOMPARE(Zahltext(Wert(e, Energieart::Summe), energiestellen, deutsch), summe);
        }
        // At the start v^2/2 and g h; on the ground line all of it kinetic.
        const Energie start = *EnergieIn(Bewegung::Wurf, zeilen.front(), g, hoehe);
        QCOMPARE(start.kinetisch, v * v / 2.0 / 1e4);
        QCOMPARE(start.potentiell, g * hoehe / 1e4);
        const Energie boden = *EnergieIn(Bewegung::Wurf, zeilen.back(), g, hoehe);
        QCOMPARE(Zahltext(boden.potentiell, energiestellen, deutsch), QStringLiteral("0,000"));
        QCOMPARE(Zahltext(boden.kinetisch, energiestellen, deutsch), summe);

        // The curve holds the same sum at every sample and ends on the ground.
        const auto [vx, vy] = GenaueStartgeschwindigkeit(v, winkel);
        const double tEnde = zeilen.back().genau.t;
        const Energiekurven k = WurfEnergiekurven(vx, vy, g, hoehe, tEnde, 40);
        QCOMPARE(k.summe.size(), 41);
        QCOMPARE(k.summe.constLast().x(), tEnde);
        for (const QPointF& p : k.summe)
            QCOMPARE(Zahltext(p.y(), energiestellen, deutsch), summe);
        QVERIFY(std::abs(k.potentiell.constLast().y()) < 1e-9);
        QCOMPARE(k.kinetisch.constFirst(), QPointF(0, start.kinetisch));
    }

    // E(t0) − E(t1) on the integrated path is the work the drag did in between, to the
    // integration's own accuracy.
    void mitLuftFaelltUmDieArbeit_data()
    {
        QTest::addColumn<double>("vx");
        QTest::addColumn<double>("vy");
        QTest::addColumn<double>("k");
        QTest::addColumn<double>("t0");
        QTest::addColumn<double>("t1");
        QTest::newRow("table tennis ball, whole flight")
            << 600.0 << 400.0 << WiderstandK(Luft::tischtennis) << 0.0 << 1.2;
        QTest::newRow("football, over the apex")
            << 1500.0 << 1200.0 << WiderstandK(Luft::fussball) << 0.3 << 1.9;
        QTest::newRow("shuttlecock, falling at terminal speed")
            << 2000.0 << 0.0 << WiderstandK(Luft::federball) << 1.0 << 4.0;
        QTest::newRow("strong drag, one flash") << 300.0 << 300.0 << 2.0 << 0.2 << 0.25;
        QTest::newRow("straight down") << 0.0 << -500.0 << 0.5 << 0.0 << 2.0;
    }

    void mitLuftFaelltUmDieArbeit()
    {
        QFETCH(double, vx);
        QFETCH(double, vy);
        QFETCH(double, k);
        QFETCH(double, t0);
        QFETCH(double, t1);
        constexpr double g = erdG, hoehe = 200;
        const Luftbahn bahn = Luftbahn::Loese(vx, vy, g, k, t1);
        QCOMPARE(bahn.ende(), t1);
        const auto energie = [&](double t) {
            const Luftzustand z = bahn.bei(t);
            return Wert(EnergieAus(z.vx, z.vy, z.y, g, hoehe), Energieart::Summe);
        };
        const double arbeit = Widerstandsarbeit(bahn, k, t0, t1);
        QVERIFY(arbeit > 0);
        const double verlust = energie(t0) - energie(t1);
        QVERIFY2(std::abs(verlust - arbeit) <= 1e-8 * arbeit,
                 qPrintable(QStringLiteral("lost %1 J/kg, drag work %2 J/kg")
                                .arg(verlust, 0, 'g', 15)
                                .arg(arbeit, 0, 'g', 15)));
        QCOMPARE(Widerstandsarbeit(bahn, k, t1, t0), -arbeit);
        QCOMPARE(Widerstandsarbeit(bahn, k, t0, t0), 0.0);

        // The curve's sum falls all the way, and by the work from the start.
        const Energiekurven kurven = LuftEnergiekurven(bahn, g, hoehe, t1, 40);
        for (qsizetype i = 1; i < kurven.summe.size(); ++i)
            QVERIFY(kurven.summe[i].y() < kurven.summe[i - 1].y());
        const double vomStart = kurven.summe.constFirst().y() - kurven.summe.constLast().y();
        QVERIFY(std::abs(vomStart - Widerstandsarbeit(bahn, k, 0, t1)) <= 1e-8 * vomStart);
    }

    // Without air the energy of a motion the row does not hold is left empty; with air in any
    // row the throw in air has its three columns.
    void text()
    {
        Messzeile start;
        start.genau = GenauerAugenblick(200, 0, 0, erdG);
        start.luft = Luftzustand{0, 0, 200, 0};
        Messzeile spaeter;
        spaeter.t = 0.5f;
        spaeter.genau = GenauerAugenblick(200, 0, 0.5, erdG);
        spaeter.ideal = false;
        spaeter.luft = Luftzustand{90, -100, 150, -300};
        QCOMPARE(Energietext({start, spaeter}, erdG, 100, deutsch),
                 QStringLiteral("t in s\tE kin Wurf in J/kg\tE pot Wurf in J/kg\tE Wurf in J/kg\t"
                                "E kin Luft in J/kg\tE pot Luft in J/kg\tE Luft in J/kg\n"
                                "0,00\t2,000\t9,810\t11,810\t2,000\t9,810\t11,810\n"
                                "0,50\t\t\t\t5,625\t0,000\t5,625\n"));
        start.luft.reset();
        QCOMPARE(Energietext({start}, 162, 0, QLocale::c()),
                 QStringLiteral("t in s\tE kin Wurf in J/kg\tE pot Wurf in J/kg\tE Wurf in J/kg\n"
                                "0.00\t2.000\t0.000\t2.000\n"));
        QCOMPARE(Energietext({}, erdG, 0, deutsch),
                 Energiekoepfe(false).join(QLatin1Char('\t')) + QLatin1Char('\n'));
    }
};

QTEST_GUILESS_MAIN(TestEnergie)
#include "test_energie.moc"
