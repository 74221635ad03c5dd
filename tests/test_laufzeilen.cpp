// SPDX-License-Identifier: GPL-3.0-or-later
// A run with the throw in air beside the ideal one: the rows each flash and landing adds, where
// the discs stand, and when a run that stops at the ground ends.
#include "modell/bewegung.h"
#include "modell/laufzeilen.h"
#include "modell/umgebung.h"

#include <QTest>
#include <array>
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

// The throw in air integrated here by classical Runge–Kutta in small fixed steps, from the
// same law, a = -g ŷ - k |v| v with k in 1/m: a check that shares nothing with the program's
// integrator.
Luftzustand NachgerechnetBei(double vx, double vy, double g, double k, double t)
{
    const double kProCm = k / 100;
    using Zustand = std::array<double, 4>; // x, y, vx, vy
    const auto ableitung = [&](const Zustand& z) {
        const double v = std::hypot(z[2], z[3]);
        return Zustand{z[2], z[3], -kProCm * v * z[2], -g - kProCm * v * z[3]};
    };
    const auto plus = [](const Zustand& a, const Zustand& b, double h) {
        return Zustand{a[0] + h * b[0], a[1] + h * b[1], a[2] + h * b[2], a[3] + h * b[3]};
    };
    Zustand z{0, 0, vx, vy};
    const int schritte = int(std::ceil(t / 1e-5));
    const double h = t / schritte;
    for (int i = 0; i < schritte; ++i) {
        const Zustand k1 = ableitung(z);
        const Zustand k2 = ableitung(plus(z, k1, h / 2));
        const Zustand k3 = ableitung(plus(z, k2, h / 2));
        const Zustand k4 = ableitung(plus(z, k3, h));
        for (std::size_t j = 0; j < 4; ++j)
            z[j] += h / 6 * (k1[j] + 2 * k2[j] + 2 * k3[j] + k4[j]);
    }
    return {z[0], z[1], z[2], z[3]};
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

    // Each landing row's columns of the throw in air, against an integration of our own at the
    // landing's exact instant: the ideal throw's landing, and the one in air's own.
    void landezeilenNachgerechnet_data()
    {
        QTest::addColumn<double>("k");
        QTest::addColumn<int>("v");
        QTest::addColumn<int>("grad");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<QString>("text"); // the ideal landing's x, y, vx, vy in air, rounded
        const double tischtennis = Widerstand({erdG, Luft::tischtennis});
        QTest::newRow("table-tennis ball, level from 150 cm, the case that was wrong")
            << tischtennis << 500 << 0 << 150 << QStringLiteral("234.2 -134.0 351.7 -454.9");
        QTest::newRow("table-tennis ball at 30°") << tischtennis << 500 << 30 << 150 << QString();
        QTest::newRow("tennis ball at 45°") << tennisK << 800 << 45 << 20 << QString();
        QTest::newRow("shuttlecock straight up")
            << Widerstand({erdG, Luft::federball}) << 900 << 90 << 0 << QString();
        QTest::newRow("strong drag, steep") << 5.0 << 300 << 70 << 40 << QString();
    }
    void landezeilenNachgerechnet()
    {
        QFETCH(double, k);
        QFETCH(int, v);
        QFETCH(int, grad);
        QFETCH(int, hoehe);
        QFETCH(QString, text);
        const double vx = v * std::cos(grad * M_PI / 180), vy = v * std::sin(grad * M_PI / 180);
        Laufwerte lauf;
        lauf.vx = float(vx);
        lauf.vy = float(vy);
        lauf.dt = 0.05f;
        lauf.xRechts = 100000;
        lauf.yUnten = -100000;
        lauf.hoehe = hoehe;
        lauf.landungGenau = (vy + std::sqrt(vy * vy + 2 * 981.0 * hoehe)) / 981;
        lauf.landung = float(lauf.landungGenau);
        lauf.luft = LuftbahnFuer(vx, vy, lauf.g, k, hoehe, lauf.xRechts, lauf.yUnten, 1);
        lauf.luftLandungGenau = *lauf.luft->landezeit(hoehe);
        lauf.luftLandung = float(lauf.luftLandungGenau);
        const auto nahe = [](double ist, double soll) {
            return std::abs(ist - soll) <= 1e-6 * (1 + std::abs(soll));
        };
        for (const bool luft : {false, true}) {
            const Aufschlag aufschlag{luft ? lauf.luftLandung : lauf.landung, luft};
            const Messzeile z = Landezeile(lauf, aufschlag);
            if (!z.luft)
                continue; // the one in air had landed before
            const double t = luft ? lauf.luftLandungGenau : lauf.landungGenau;
            const Luftzustand soll = NachgerechnetBei(vx, vy, 981, k, t);
            const Luftzustand& ist = *z.luft;
            QVERIFY2(nahe(ist.x, soll.x) && nahe(ist.vx, soll.vx) && nahe(ist.vy, soll.vy),
                     qPrintable(QStringLiteral("%1 %2 %3 against %4 %5 %6")
                                    .arg(ist.x)
                                    .arg(ist.vx)
                                    .arg(ist.vy)
                                    .arg(soll.x)
                                    .arg(soll.vx)
                                    .arg(soll.vy)));
            // The landed one lies on the ground line itself.
            QVERIFY(luft ? ist.y == -hoehe : nahe(ist.y, soll.y));
            if (!luft && !text.isEmpty())
                QCOMPARE(QStringLiteral("%1 %2 %3 %4")
                             .arg(ist.x, 0, 'f', 1)
                             .arg(ist.y, 0, 'f', 1)
                             .arg(ist.vx, 0, 'f', 1)
                             .arg(ist.vy, 0, 'f', 1),
                         text);
        }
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
