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
};

QTEST_GUILESS_MAIN(TestBewegung)
#include "test_bewegung.moc"
