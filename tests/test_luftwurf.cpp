// SPDX-License-Identifier: GPL-3.0-or-later
// The integrated throw with air against closed forms worked out independently of it: the
// throw without air, the vertical throw with quadratic drag up and down, the terminal speed.
#include "modell/kennwerte.h"
#include "modell/luftwiderstand.h"
#include "modell/luftwurf.h"
#include "modell/parameter.h"

#include <QTest>
#include <cmath>

// Checks the numerical path of Luftbahn and the values LuftKennwerte reads from it against
// formulas that need no integration. OhneLuft, Hinauf and Hinab give the state at a time t,
// SenkrechterWurf the apex and landing of a vertical throw; with drag these formulas hold for
// vertical motion alone, so slanted throws are compared without air. Lengths are in cm and y
// points up, while k is in 1/m and is converted in Endgeschwindigkeit. VergleicheGenau applies one
// relative tolerance to the results.
Q_DECLARE_METATYPE(Luftzustand)
Q_DECLARE_METATYPE(Kennwerte)
Q_DECLARE_METATYPE(Luft)
Q_DECLARE_METATYPE(Parameter)

namespace {

constexpr double genau = 1e-7;

double RelativerFehler(double ist, double soll)
{
    // An expected 0 has no relative error, so the absolute one is used there, for example for x in
    // a vertical throw.
    return soll == 0 ? std::abs(ist) : std::abs(ist - soll) / std::abs(soll);
}

// Terminal speed in cm/s for k in 1/m.
double Endgeschwindigkeit(double g, double k)
{
    // Dividing by 100 turns 1/m into 1/cm. At this speed the drag k v² equals g: k = 10/m is
    // 0.1/cm, and with g = 981 the result is about 99 cm/s. For k = 0 it would be infinite, so the
    // rows without air use OhneLuft instead.
    return std::sqrt(g / (k / 100));
}

Luftzustand OhneLuft(double vx, double vy, double g, double t)
{
    // For 300, 400, 981 and t = 0.7 this is x = 210, y = 280 - 240.345 = 39.655 and vy = -286.7.
    return {vx * t, vy * t - g * t * t / 2, vx, vy - g * t};
}

// Straight up from v0 > 0, until the apex.
Luftzustand Hinauf(double v0, double g, double k, double t)
{
    const double vt = Endgeschwindigkeit(g, k);
    const double phi0 = std::atan(v0 / vt);
    // With v = vt * tan(phi), the equation v' = -g (1 + v²/vt²) makes phi fall evenly by g / vt
    // per second, reaching 0 at the apex. Beyond that the drag points the other way and the
    // formula no longer holds, so t must stay below vt / g * phi0, about 0.66 s for the table
    // tennis row.
    const double phi = phi0 - g * t / vt;
    return {0, vt * vt / g * std::log(std::cos(phi) / std::cos(phi0)), 0, vt * std::tan(phi)};
}

// Straight down from rest at the height y0.
Luftzustand Hinab(double y0, double g, double k, double t)
{
    // Here t counts from the moment of rest, not from the throw. tanh tends to 1, so the speed
    // approaches vt from below.
    const double vt = Endgeschwindigkeit(g, k);
    return {0, y0 - vt * vt / g * std::log(std::cosh(g * t / vt)), 0, -vt * std::tanh(g * t / vt)};
}

// Straight up from v0 and down again: its apex, and the landing h below the start.
struct Senkrecht {
    // The order matters, since SenkrechterWurf fills the members by position.
    double steigzeit, scheitelhoehe, flugzeit, auftreffgeschwindigkeit;
};
Senkrecht SenkrechterWurf(double v0, double h, double g, double k)
{
    const double vt = Endgeschwindigkeit(g, k);
    const double steigzeit = vt / g * std::atan(v0 / vt);
    // log1p keeps its precision when v0 is small beside vt and the plain logarithm would be taken
    // of a number close to 1.
    const double scheitel = vt * vt / (2 * g) * std::log1p(v0 * v0 / (vt * vt));
    // Hinab's height solved for the time, for a fall from the apex through scheitel + h. With v0 =
    // 3000, h = 50 and k = 10/m the apex is about 34 cm up, so the fall is 84 cm and the exponent
    // about 8.4.
    const double fallzeit = vt / g * std::acosh(std::exp(g * (scheitel + h) / (vt * vt)));
    return {steigzeit, scheitel, steigzeit + fallzeit, vt * std::tanh(g * fallzeit / vt)};
}

void VergleicheGenau(const char* was, double ist, double soll)
{
    // NaN fails as well, since it is not smaller than anything. A failure returns from this helper
    // alone, so the test goes on to compare its other values.
    QVERIFY2(RelativerFehler(ist, soll) < genau, qPrintable(QStringLiteral("%1: %2 instead of %3")
                                                                .arg(QLatin1String(was))
                                                                .arg(ist, 0, 'g', 15)
                                                                .arg(soll, 0, 'g', 15)));
}

} // namespace

class TestLuftwurf : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bahn_data()
    {
        QTest::addColumn<double>("vx");
        QTest::addColumn<double>("vy");
        QTest::addColumn<double>("g");
        QTest::addColumn<double>("k");
        QTest::addColumn<double>("t");
        QTest::addColumn<Luftzustand>("soll");
        const double tt = WiderstandK(Luft::tischtennis);
        const double fb = WiderstandK(Luft::federball);
        QTest::newRow("no air") << 300.0 << 400.0 << 981.0 << 0.0 << 0.7
                                << OhneLuft(300, 400, 981, 0.7);
        QTest::newRow("no air, downward on the Moon")
            << 150.0 << -80.0 << 162.0 << 0.0 << 4.2 << OhneLuft(150, -80, 162, 4.2);
        // A tiny k must lead smoothly to the path without air; a solution that divides by k could
        // lose its digits here.
        QTest::newRow("k -> 0") << 300.0 << 400.0 << 981.0 << 1e-12 << 0.7
                                << OhneLuft(300, 400, 981, 0.7);
        // The times in the three upward rows lie before the apex, as Hinauf requires.
        QTest::newRow("up, table tennis ball")
            << 0.0 << 800.0 << 981.0 << tt << 0.3 << Hinauf(800, 981, tt, 0.3);
        QTest::newRow("up, shuttlecock on the Moon")
            << 0.0 << 1500.0 << 162.0 << fb << 1.0 << Hinauf(1500, 162, fb, 1.0);
        QTest::newRow("up, k = 10/m")
            << 0.0 << 500.0 << 981.0 << 10.0 << 0.05 << Hinauf(500, 981, 10, 0.05);
        QTest::newRow("down from rest, tennis ball")
            << 0.0 << 0.0 << 981.0 << WiderstandK(Luft::tennis) << 2.0
            << Hinab(0, 981, WiderstandK(Luft::tennis), 2);
        QTest::newRow("down from rest, football on Jupiter")
            << 0.0 << 0.0 << 2479.0 << WiderstandK(Luft::fussball) << 3.0
            << Hinab(0, 2479, WiderstandK(Luft::fussball), 3);
        {
            // Up to the apex, then down from rest there.
            const Senkrecht w = SenkrechterWurf(800, 0, 981, tt);
            // The rise takes about 0.66 s, so about 0.84 s of the 1.5 s is left for the fall from
            // the apex, some 238 cm up. This leads the path through the change of the drag's
            // direction.
            QTest::newRow("up and down again, table tennis ball")
                << 0.0 << 800.0 << 981.0 << tt << 1.5
                << Hinab(w.scheitelhoehe, 981, tt, 1.5 - w.steigzeit);
        }
        {
            // After a minute's fall the speed is the terminal one to the last digit.
            Luftzustand grenze = Hinab(0, 981, tt, 60);
            // g * t / vt is about 67 here, where tanh has rounded to 1, so the exact limit can
            // stand in for it.
            grenze.vy = -Endgeschwindigkeit(981, tt);
            QTest::newRow("long fall: terminal speed")
                << 0.0 << 0.0 << 981.0 << tt << 60.0 << grenze;
        }
    }
    // Read inside a longer span, so that the interpolation between steps is what is checked.
    void bahn()
    {
        QFETCH(double, vx);
        QFETCH(double, vy);
        QFETCH(double, g);
        QFETCH(double, k);
        QFETCH(double, t);
        QFETCH(Luftzustand, soll);
        // Solving to 1.7 * t keeps t away from the end of the path, where no interpolation would
        // be needed.
        const Luftbahn bahn = Luftbahn::Loese(vx, vy, g, k, 1.7 * t);
        QCOMPARE(bahn.ende(), 1.7 * t);
        const Luftzustand ist = bahn.bei(t);
        VergleicheGenau("x", ist.x, soll.x);
        VergleicheGenau("y", ist.y, soll.y);
        VergleicheGenau("vx", ist.vx, soll.vx);
        VergleicheGenau("vy", ist.vy, soll.vy);
    }

    void senkrecht_data()
    {
        QTest::addColumn<double>("v0");
        QTest::addColumn<double>("hoehe");
        QTest::addColumn<double>("g");
        QTest::addColumn<double>("k");
        QTest::newRow("table tennis ball from the ground line")
            << 800.0 << 0.0 << 981.0 << WiderstandK(Luft::tischtennis);
        QTest::newRow("shuttlecock from 2 m on Mars")
            << 1200.0 << 200.0 << 371.0 << WiderstandK(Luft::federball);
        QTest::newRow("football from 100 m")
            << 2000.0 << 10000.0 << 981.0 << WiderstandK(Luft::fussball);
        QTest::newRow("k = 10/m") << 3000.0 << 50.0 << 981.0 << 10.0;
    }
    void senkrecht()
    {
        QFETCH(double, v0);
        QFETCH(double, hoehe);
        QFETCH(double, g);
        QFETCH(double, k);
        const Senkrecht soll = SenkrechterWurf(v0, hoehe, g, k);
        // Without a horizontal speed the path stays on x = 0. hoehe is the start's height above
        // the landing level, the same as h in SenkrechterWurf.
        const Kennwerte ist = LuftKennwerte(0, v0, hoehe, g, k);
        VergleicheGenau("rise time", ist.steigzeit, soll.steigzeit);
        VergleicheGenau("apex height", ist.scheitelhoehe, soll.scheitelhoehe);
        VergleicheGenau("time of flight", ist.flugzeit, soll.flugzeit);
        VergleicheGenau("landing speed", ist.auftreffgeschwindigkeit, soll.auftreffgeschwindigkeit);
        // QCOMPARE's tolerance for doubles is relative and vanishes at 0, so both distances must
        // be exactly 0.
        QCOMPARE(ist.scheitelX, 0.0);
        QCOMPARE(ist.wurfweite, 0.0);
        QCOMPARE(ist.auftreffwinkel, 90.0);
    }

    // Without air the values on the integrated path are the exact ones, edge cases included.
    void ohneLuft_data()
    {
        QTest::addColumn<Parameter>("p");
        QTest::newRow("default: horizontal from the ground line")
            << Parameter{200, 0, 0, 150, 0.1f, 1};
        QTest::newRow("250 cm/s at 40 degrees from 50 cm") << Parameter{250, 40, 50, 150, 0.1f, 1};
        QTest::newRow("vertical") << Parameter{300, 90, 0, 150, 0.1f, 1};
        QTest::newRow("speed 0 from 100 cm") << Parameter{0, 0, 100, 150, 0.1f, 1};
        // Here the flight time is 0, so several expected values are 0 and are compared by their
        // absolute error.
        QTest::newRow("speed 0 on the ground line") << Parameter{0, 0, 0, 150, 0.1f, 1};
        QTest::newRow("largest speed and height") << Parameter{100000, 45, 10000, 150, 0.1f, 1};
    }
    void ohneLuft()
    {
        QFETCH(Parameter, p);
        const Kennwerte soll = BerechneKennwerte(p);
        // The 981 has to be the g that BerechneKennwerte uses for the same Parameter, otherwise
        // the two results describe different throws.
        const Kennwerte ist = LuftKennwerte(p, 981, 0);
        VergleicheGenau("rise time", ist.steigzeit, soll.steigzeit);
        VergleicheGenau("apex height", ist.scheitelhoehe, soll.scheitelhoehe);
        VergleicheGenau("apex x", ist.scheitelX, soll.scheitelX);
        VergleicheGenau("time of flight", ist.flugzeit, soll.flugzeit);
        VergleicheGenau("range", ist.wurfweite, soll.wurfweite);
        VergleicheGenau("landing speed", ist.auftreffgeschwindigkeit, soll.auftreffgeschwindigkeit);
        VergleicheGenau("landing angle", ist.auftreffwinkel, soll.auftreffwinkel);
    }

    // Apex and landing beyond the solved span are not made up.
    void jenseitsDerSpanne()
    {
        // Even without air the apex would come at 400 / 981 = 0.41 s and the landing at 0.82 s.
        // Both lie beyond 0.2 s, so neither may be given; the span of 2 s further down holds both.
        const Luftbahn bahn = Luftbahn::Loese(100, 400, 981, WiderstandK(Luft::tennis), 0.2);
        QVERIFY(!bahn.scheitelzeit());
        QVERIFY(!bahn.landezeit(0));
        // A time past the end gives the position at the end and does not extrapolate.
        QCOMPARE(bahn.bei(5).x, bahn.bei(0.2).x);
        const Luftbahn lang = Luftbahn::Loese(100, 400, 981, WiderstandK(Luft::tennis), 2);
        QVERIFY(lang.scheitelzeit());
        QVERIFY(lang.landezeit(0));
    }

    // k = rho c_w pi d^2 / (8 m), worked by hand.
    void kugeln_data()
    {
        QTest::addColumn<Luft>("luft");
        QTest::addColumn<double>("k");
        QTest::newRow("none") << Luft::ohne << 0.0;
        QTest::newRow("table tennis ball") << Luft::tischtennis << 0.1256637;
        QTest::newRow("tennis ball") << Luft::tennis << 0.01641252;
        QTest::newRow("football") << Luft::fussball << 0.02386880;
        QTest::newRow("shuttlecock") << Luft::federball << 0.2463260;
        // The own value is supplied elsewhere, as a number beside the choice, so the lookup gives
        // 0 for it.
        QTest::newRow("own value: not a preset") << Luft::eigen << 0.0;
    }
    void kugeln()
    {
        QFETCH(Luft, luft);
        QFETCH(double, k);
        // The expected numbers are written to seven digits, so the tolerance is wider than genau.
        QVERIFY2(RelativerFehler(WiderstandK(luft), k) < 1e-6,
                 qPrintable(QString::number(WiderstandK(luft), 'g', 10)));
    }
};

QTEST_GUILESS_MAIN(TestLuftwurf)
#include "test_luftwurf.moc"
