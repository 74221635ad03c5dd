// SPDX-License-Identifier: GPL-3.0-or-later
// The true scale chosen for a picture on paper.
#include "modell/massstab.h"

#include <QTest>
#include <limits>

// Checks two calculations against fixed tables: the n of the scale 1 : n at which a picture fits
// its paper, and the length of the scale bar for a given n. Qt Test runs each test slot once per
// row of the function of the same name with _data appended, and QFETCH takes the columns by name
// and type. Picture sizes are in centimetres and paper sizes in millimetres, so a factor of 10
// lies between them.
class TestMassstab : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void massstab_data()
    {
        QTest::addColumn<double>("breiteCm");
        QTest::addColumn<double>("hoeheCm");
        QTest::addColumn<double>("breiteMm");
        QTest::addColumn<double>("hoeheMm");
        QTest::addColumn<qint64>("n");
        const double inf = std::numeric_limits<double>::infinity();
        const double nan = std::numeric_limits<double>::quiet_NaN();
        // 164.3 cm are 1643 mm, and 1643 / 180 = 9.13; the height needs only 1500 / 240 = 6.25.
        // The larger quotient counts and goes up to the next 1, 2 or 5 × 10^k, here 10.
        QTest::newRow("default picture") << 164.3 << 150.0 << 180.0 << 240.0 << qint64(10);
        QTest::newRow("exactly 1 : 1") << 18.0 << 24.0 << 180.0 << 240.0 << qint64(1);
        QTest::newRow("a hair wider") << 18.001 << 24.0 << 180.0 << 240.0 << qint64(2);
        QTest::newRow("a hair higher") << 18.0 << 24.001 << 180.0 << 240.0 << qint64(2);
        QTest::newRow("height decides") << 10.0 << 100.0 << 180.0 << 240.0 << qint64(5);
        QTest::newRow("width decides") << 1000.0 << 10.0 << 180.0 << 240.0 << qint64(100);
        QTest::newRow("step of 2") << 36.0 << 48.0 << 180.0 << 240.0 << qint64(2);
        QTest::newRow("step of 5") << 36.1 << 48.0 << 180.0 << 240.0 << qint64(5);
        QTest::newRow("exactly 1 : 20") << 360.0 << 480.0 << 180.0 << 240.0 << qint64(20);
        // 4801 / 240 = 20.004, so 20 no longer holds the height, although the width still fits
        // exactly.
        QTest::newRow("just over 1 : 20") << 360.0 << 480.1 << 180.0 << 240.0 << qint64(50);
        QTest::newRow("large") << 3e6 << 2.9e6 << 180.0 << 240.0 << qint64(200000);
        QTest::newRow("A4 printable area") << 164.3 << 150.0 << 190.0 << 160.0 << qint64(10);
        QTest::newRow("too little room on the page")
            << 164.3 << 150.0 << 190.0 << 140.0 << qint64(20);
        QTest::newRow("no extent") << 0.0 << 0.0 << 180.0 << 240.0 << qint64(1);
        // A zero width leaves the decision to the height: 2400 / 240 = 10.
        QTest::newRow("no width") << 0.0 << 240.0 << 180.0 << 240.0 << qint64(10);
        // No finite scale fits here, nor in the infinite row below; both end at the cap of 10^15.
        QTest::newRow("no room") << 10.0 << 10.0 << 0.0 << 240.0 << qint64(1'000'000'000'000'000);
        QTest::newRow("infinite") << inf << 10.0 << 180.0 << 240.0 << qint64(1'000'000'000'000'000);
        QTest::newRow("NaN") << nan << nan << 180.0 << 240.0 << qint64(1);
    }
    void massstab()
    {
        QFETCH(double, breiteCm);
        QFETCH(double, hoeheCm);
        QFETCH(double, breiteMm);
        QFETCH(double, hoeheMm);
        QFETCH(qint64, n);
        QCOMPARE(qint64(Massstab(breiteCm, hoeheCm, breiteMm, hoeheMm)), n);
    }

    // The scale bar: the largest 1, 2 or 5 × 10^k cm at most 50 mm long, so 20 to 50 mm.
    void balken_data()
    {
        QTest::addColumn<qint64>("n");
        QTest::addColumn<qint64>("cm");
        QTest::newRow("1 : 1") << qint64(1) << qint64(5);
        QTest::newRow("1 : 2") << qint64(2) << qint64(10);
        // 20 cm take 200 / 5 = 40 mm on paper; the next step, 50 cm, would take 100 mm.
        QTest::newRow("1 : 5") << qint64(5) << qint64(20);
        QTest::newRow("1 : 10") << qint64(10) << qint64(50);
        QTest::newRow("1 : 50") << qint64(50) << qint64(200);
        QTest::newRow("1 : 100") << qint64(100) << qint64(500);
        QTest::newRow("1 : 10000") << qint64(10000) << qint64(50000);
        QTest::newRow("1 : 10^15")
            << qint64(1'000'000'000'000'000) << qint64(5'000'000'000'000'000);
    }
    void balken()
    {
        QFETCH(qint64, n);
        QFETCH(qint64, cm);
        QCOMPARE(qint64(Balkenlaenge(n)), cm);
        // For example, 500 cm at 1 : 100 give 5000 / 100 = 50 mm. The upper bound is inclusive
        // because such rows reach it exactly.
        const double mm = double(cm) * 10 / double(n);
        QVERIFY2(mm >= 20 && mm <= 50, qPrintable(QString::number(mm)));
    }
};

QTEST_GUILESS_MAIN(TestMassstab)
#include "test_massstab.moc"
