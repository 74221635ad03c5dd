// SPDX-License-Identifier: GPL-3.0-or-later
// The arithmetic of the mapping between centimetres and pixels.
#include "modell/abbildung.h"
#include "standardfenster.h"

#include <QTest>
#include <cmath>
#include <limits>

namespace {

// Checks rounding, the mapping in both directions and the window's width against tables of worked
// values. Qt Test runs each slot once for every row that its `_data` partner fills in, and QFETCH
// finds a column by name, so names and types have to match in both. The rows pin down the edges
// above all: ties, infinities, NaN, clamping, and windows or pictures without extent.
const float unendlich = std::numeric_limits<float>::infinity();
const float keineZahl = std::numeric_limits<float>::quiet_NaN();

} // namespace

class TestAbbildung : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void rundeGerade_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<qint64>("erwartet");
        const qint64 groesste = std::numeric_limits<std::int64_t>::max();
        const qint64 kleinste = std::numeric_limits<std::int64_t>::min();
        // Ties go to the even neighbour, so 0.5 and 2.5 go down while 1.5 goes up. Rounding halves
        // away from zero would fail on 0.5, 2.5 and 60.5.
        QTest::newRow("0.5") << 0.5 << qint64(0);
        QTest::newRow("1.5") << 1.5 << qint64(2);
        QTest::newRow("2.5") << 2.5 << qint64(2);
        QTest::newRow("59.5") << 59.5 << qint64(60);
        QTest::newRow("60.5") << 60.5 << qint64(60);
        QTest::newRow("-0.5") << -0.5 << qint64(0);
        QTest::newRow("-1.5") << -1.5 << qint64(-2);
        QTest::newRow("-2.5") << -2.5 << qint64(-2);
        QTest::newRow("2.4999") << 2.4999 << qint64(2);
        QTest::newRow("2.5001") << 2.5001 << qint64(3);
        QTest::newRow("-2.5001") << -2.5001 << qint64(-3);
        // 2^63 is one more than the largest 64-bit integer, so it has to saturate. -2^63 in the
        // next row is the smallest one and fits exactly.
        QTest::newRow("2^63") << 9223372036854775808.0 << groesste;
        QTest::newRow("-2^63") << -9223372036854775808.0 << kleinste;
        QTest::newRow("1e300") << 1e300 << groesste;
        QTest::newRow("-1e300") << -1e300 << kleinste;
        QTest::newRow("+inf") << double(unendlich) << groesste;
        QTest::newRow("-inf") << -double(unendlich) << kleinste;
        // NaN has no nearest integer; the agreed result is 0, not whatever a plain conversion
        // would leave.
        QTest::newRow("NaN") << double(keineZahl) << qint64(0);
    }
    void rundeGerade()
    {
        QFETCH(double, wert);
        QFETCH(qint64, erwartet);
        QCOMPARE(qint64(RundeGerade(wert)), erwartet);
    }

    void weltZuBild_data()
    {
        QTest::addColumn<float>("wert");
        QTest::addColumn<float>("anfang");
        QTest::addColumn<float>("ende");
        QTest::addColumn<int>("pixel");
        QTest::addColumn<int>("erwartet");
        const Standardfenster f;
        // The bounds map to pixels 0 and pixel - 1. The origin lies a tenth in: 596 * 0.1 = 59.6
        // gives column 60, and 544 * 0.1 = 54.4 gives row 54.
        QTest::newRow("x 0") << 0.0f << f.links << f.rechts << W << 60;
        QTest::newRow("x Links") << f.links << f.links << f.rechts << W << 0;
        QTest::newRow("x Rechts") << f.rechts << f.links << f.rechts << W << W - 1;
        QTest::newRow("y 0") << 0.0f << f.oben << f.unten << H << 54;
        QTest::newRow("y Oben") << f.oben << f.oben << f.unten << H << 0;
        QTest::newRow("y Unten") << f.unten << f.oben << f.unten << H << H - 1;
        // Values outside the window are mapped on, not cut at its edge: 15 cm above the top is
        // -54.4 rows, so -54.
        QTest::newRow("y above the top") << 30.0f << f.oben << f.unten << H << -54;
        // 129 pixels over 0..128 make the mapped value equal the world value exactly.
        QTest::newRow("60.5 to even") << 60.5f << 0.0f << 128.0f << 129 << 60;
        QTest::newRow("61.5 to even") << 61.5f << 0.0f << 128.0f << 129 << 62;
        QTest::newRow("-60.5 to even") << -60.5f << 0.0f << 128.0f << 129 << -60;
        QTest::newRow("20000 clamped") << 20000.0f << 0.0f << 128.0f << 129 << 15000;
        QTest::newRow("-20000 clamped") << -20000.0f << 0.0f << 128.0f << 129 << -15000;
        QTest::newRow("15000.5 clamped") << 15000.5f << 0.0f << 128.0f << 129 << 15000;
        // The tie between -14999 and -15000 goes to the even one, which is just the clamp's bound.
        QTest::newRow("-14999.5 to even") << -14999.5f << 0.0f << 128.0f << 129 << -15000;
        QTest::newRow("+inf clamped") << unendlich << 0.0f << 128.0f << 129 << 15000;
        QTest::newRow("-inf clamped") << -unendlich << 0.0f << 128.0f << 129 << -15000;
        // The value is tiny against the window, so it lands in the middle, 596 / 2 = 298.
        // Multiplying 1e38 by 596 in float before dividing would overflow.
        QTest::newRow("huge window") << 1e30f << -1e38f << 1e38f << W << 298;
    }
    void weltZuBild()
    {
        QFETCH(float, wert);
        QFETCH(float, anfang);
        QFETCH(float, ende);
        QFETCH(int, pixel);
        QFETCH(int, erwartet);
        QCOMPARE(WeltZuBild(wert, anfang, ende, pixel), erwartet);
    }

    // With equal bounds the mapping's plain formula divides by zero: 0/0 at the bound, a non-zero
    // number over 0 beside it.
    void weltZuBildOhneAusdehnung_data()
    {
        QTest::addColumn<float>("wert");
        QTest::newRow("at the bound") << 3.0f;
        QTest::newRow("beside it") << 100.0f;
        QTest::newRow("infinite") << unendlich;
        QTest::newRow("NaN") << keineZahl;
    }
    void weltZuBildOhneAusdehnung()
    {
        // Any column will do as long as it is an ordinary one.
        QFETCH(float, wert);
        const int spalte = WeltZuBild(wert, 3, 3, W);
        QVERIFY(spalte >= -15000 && spalte <= 15000);
    }

    void bildZuWelt_data()
    {
        QTest::addColumn<int>("p");
        QTest::addColumn<float>("anfang");
        QTest::addColumn<float>("ende");
        QTest::addColumn<int>("pixel");
        QTest::addColumn<float>("erwartet");
        const Standardfenster f;
        QTest::newRow("column 0") << 0 << f.links << f.rechts << W << f.links;
        QTest::newRow("last column") << W - 1 << f.links << f.rechts << W << f.rechts;
        QTest::newRow("row 0") << 0 << f.oben << f.unten << H << f.oben;
        QTest::newRow("last row") << H - 1 << f.oben << f.unten << H << f.unten;
        // Row 272 is half of the 544 steps, so 15 - 150 / 2 = -60.
        QTest::newRow("row 272") << 272 << f.oben << f.unten << H << -60.0f;
        // The inverse does not clamp; a pixel left of the picture gives a world value outside the
        // window.
        QTest::newRow("outside") << -596 << 0.0f << 596.0f << W << -596.0f;
        QTest::newRow("equal bounds") << 100 << 3.0f << 3.0f << W << 3.0f;
        // One pixel leaves pixel - 1 = 0 steps to divide by; the start of the window is expected
        // then.
        QTest::newRow("one pixel") << 5 << 7.0f << 9.0f << 1 << 7.0f;
    }
    void bildZuWelt()
    {
        QFETCH(int, p);
        QFETCH(float, anfang);
        QFETCH(float, ende);
        QFETCH(int, pixel);
        QFETCH(float, erwartet);
        // QCOMPARE compares floats with a small relative tolerance, so the last bit may differ.
        QCOMPARE(BildZuWelt(p, anfang, ende, pixel), erwartet);
    }

    void breiteZuHoehe_data()
    {
        QTest::addColumn<float>("oben");
        QTest::addColumn<float>("unten");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("hoehe");
        QTest::addColumn<float>("erwartet");
        // Width and height themselves, not width - 1 and height - 1.
        QTest::newRow("default scene")
            << 15.0f << -135.0f << W << H << static_cast<float>(597.0 * 150 / 545);
        // Swapping top and bottom must not make the width negative: 597 * 150 / 545, about 164.3,
        // both times.
        QTest::newRow("upside down")
            << -135.0f << 15.0f << W << H << static_cast<float>(597.0 * 150 / 545);
        QTest::newRow("square") << 100.0f << 0.0f << 200 << 200 << 100.0f;
        // A picture without height gives width 0 instead of a division by zero.
        QTest::newRow("no height") << 10.0f << 0.0f << 20 << 0 << 0.0f;
    }
    void breiteZuHoehe()
    {
        QFETCH(float, oben);
        QFETCH(float, unten);
        QFETCH(int, breite);
        QFETCH(int, hoehe);
        QFETCH(float, erwartet);
        QCOMPARE(BreiteZuHoehe(oben, unten, breite, hoehe), erwartet);
    }
};

// The mapping needs no window, so this runs with a core application only. The moc file is included
// below because the Q_OBJECT class is declared in this source file.
QTEST_GUILESS_MAIN(TestAbbildung)
#include "test_abbildung.moc"
