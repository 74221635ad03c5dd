// SPDX-License-Identifier: GPL-3.0-or-later
// The positions and velocities of one instant, from which the flashes, the discs and the curves all
// come.
#include "modell/bewegung.h"

#include <QTest>

class TestBewegung : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void augenblick_data()
    {
        QTest::addColumn<float>("vx");
        QTest::addColumn<float>("vy");
        QTest::addColumn<float>("t");
        QTest::addColumn<float>("x");
        QTest::addColumn<float>("yWurf");
        QTest::addColumn<float>("yFall");
        QTest::addColumn<float>("yGleichf");
        QTest::addColumn<float>("vyWurf");
        QTest::addColumn<float>("vyFall");
        QTest::newRow("start") << 200.0f << 0.0f << 0.0f << 0.0f << 0.0f << 0.0f << 0.0f << 0.0f
                               << 0.0f;
        QTest::newRow("horizontal at 0.3 s") << 200.0f << 0.0f << 0.3f << 60.0f << -44.145f
                                             << -44.145f << 0.0f << -294.3f << -294.3f;
        QTest::newRow("30 degrees at 0.5 s") << 173.2f << 100.0f << 0.5f << 86.6f << -72.625f
                                             << -122.625f << 50.0f << -390.5f << -490.5f;
        QTest::newRow("vertical at 1 s")
            << 0.0f << 300.0f << 1.0f << 0.0f << -190.5f << -490.5f << 300.0f << -681.0f << -981.0f;
    }
    void augenblick()
    {
        QFETCH(float, vx);
        QFETCH(float, vy);
        QFETCH(float, t);
        const Messzeile m = Augenblick(vx, vy, t);
        QCOMPARE(m.t, t);
        QTEST(m.x, "x");
        QTEST(m.yWurf, "yWurf");
        QTEST(m.yFall, "yFall");
        QTEST(m.yGleichf, "yGleichf");
        // The velocities: vx for the throw and the uniform motion, vy falling by g each second
        // for the throw and the fall, constant for the uniform motion.
        QCOMPARE(m.vx, vx);
        QTEST(m.vyWurf, "vyWurf");
        QTEST(m.vyFall, "vyFall");
        QCOMPARE(m.vyGleichf, vy);
    }

    // Other worlds' g, at instants where every value is exact: the throw's apex, where vy is 0,
    // and the fall's g t^2 / 2. The exact values of a vertical throw agree.
    void andereWelten_data()
    {
        QTest::addColumn<int>("g");
        QTest::addColumn<float>("vy");
        QTest::addColumn<float>("t");
        QTest::addColumn<float>("yWurf");
        QTest::addColumn<float>("yFall");
        QTest::addColumn<float>("vyWurf");
        QTest::addColumn<float>("vyFall");
        QTest::newRow("Moon, apex after 2 s")
            << 162 << 324.0f << 2.0f << 324.0f << -324.0f << 0.0f << -324.0f;
        QTest::newRow("Mars, 0.5 s")
            << 371 << 0.0f << 0.5f << -46.375f << -46.375f << -185.5f << -185.5f;
        QTest::newRow("Jupiter, apex after 1 s")
            << 2479 << 2479.0f << 1.0f << 1239.5f << -1239.5f << 0.0f << -2479.0f;
        QTest::newRow("odd g: g/2 is exact")
            << 1 << 3.0f << 4.0f << 4.0f << -8.0f << -1.0f << -4.0f;
    }
    void andereWelten()
    {
        QFETCH(int, g);
        QFETCH(float, vy);
        QFETCH(float, t);
        const Messzeile m = Augenblick(0, vy, t, g);
        QTEST(m.yWurf, "yWurf");
        QTEST(m.yFall, "yFall");
        QTEST(m.vyWurf, "vyWurf");
        QTEST(m.vyFall, "vyFall");
        QCOMPARE(m.yGleichf, vy * t);
        QCOMPARE(Landung(0, vy, t, 7, g).yFall, m.yFall);

        const Genauwerte genau = GenauerAugenblick(int(vy), 90, double(t), g);
        QCOMPARE(genau.yWurf, double(m.yWurf));
        QCOMPARE(genau.yFall, double(m.yFall));
        QCOMPARE(genau.vyWurf, double(m.vyWurf));
        QCOMPARE(genau.vyFall, double(m.vyFall));
    }
};

QTEST_GUILESS_MAIN(TestBewegung)
#include "test_bewegung.moc"
