// SPDX-License-Identifier: GPL-3.0-or-later
// The grid's step for every extent.
#include "modell/rasterweite.h"

#include <QTest>
#include <cmath>
#include <limits>

namespace {

// The step comes back through the reference parameter. It starts at -1, which no row expects, so a
// call that left it unset would fail.
float Schritt(float a, float b)
{
    float s = -1;
    Rasterweite(a, b, s);
    return s;
}

} // namespace

// Only the extent b - a decides the step, and the rows probe both sides of each limit.
class TestRasterweite : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rasterweite_data()
    {
        QTest::addColumn<float>("a");
        QTest::addColumn<float>("b");
        QTest::addColumn<float>("schritt");
        struct Stufe {
            float bis;
            float schritt;
            float darueber; // the step just above `bis`
        };
        // A limit belongs to the smaller step: 10 gives 1, the next float above it gives 2. Each
        // `darueber` equals the step of the following row, except at the end, where 2000 jumps
        // straight to 10000.
        const Stufe stufen[] = {{5, 1, 1},         {10, 1, 2},          {25, 2, 5},
                                {50, 5, 10},       {100, 10, 20},       {250, 20, 50},
                                {500, 50, 100},    {1000, 100, 200},    {2500, 200, 500},
                                {5000, 500, 1000}, {10000, 1000, 2000}, {25000, 2000, 10000}};
        const float inf = std::numeric_limits<float>::infinity();
        for (const Stufe& s : stufen) {
            const QByteArray bis = QByteArray::number(s.bis);
            QTest::newRow(bis) << 0.0f << s.bis << s.schritt;
            QTest::newRow("just above " + bis) << 0.0f << std::nextafter(s.bis, inf) << s.darueber;
        }
        QTest::newRow("150") << 0.0f << 150.0f << 20.0f;
        QTest::newRow("default scene") << -135.0f << 15.0f << 20.0f;
        QTest::newRow("tiny") << 0.0f << 0.001f << 1.0f;
        // Any extent above zero, however small, gets step 1, whereas zero itself falls to 10000
        // below.
        QTest::newRow("smallest positive")
            << 0.0f << std::numeric_limits<float>::denorm_min() << 1.0f;
        QTest::newRow("26000") << 0.0f << 26000.0f << 10000.0f;
        QTest::newRow("1e9") << -5e8f << 5e8f << 10000.0f;
        // Extents that fit no limit, whether zero, negative, infinite or NaN, share the largest
        // step.
        QTest::newRow("0") << 7.0f << 7.0f << 10000.0f;
        QTest::newRow("negative") << 15.0f << -135.0f << 10000.0f;
        QTest::newRow("infinite") << 0.0f << inf << 10000.0f;
        QTest::newRow("NaN") << 0.0f << std::numeric_limits<float>::quiet_NaN() << 10000.0f;
        // The extent is a float: 25000.0001 becomes 25000.
        QTest::newRow("rounded to float") << -0.0001f << 25000.0f << 2000.0f;
    }
    void rasterweite()
    {
        QFETCH(float, a);
        QFETCH(float, b);
        QFETCH(float, schritt);
        QCOMPARE(Schritt(a, b), schritt);
    }
};

// The function needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestRasterweite)
#include "test_rasterweite.moc"
