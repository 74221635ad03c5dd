// SPDX-License-Identifier: GPL-3.0-or-later
// Number texts: rounding halves away from zero, the sign of small negatives, padding.
#include "modell/zahltext.h"

#include <QTest>
#include <cmath>
#include <limits>

// Checks RealText and IntText, which turn numbers into text, by comparing their results with
// literal strings. Qt Test pairs a slot with the one named like it plus _data: the table is filled
// first, then the slot runs once per row and fetches the columns by name. A column's name and type
// must therefore match its QFETCH. One table holds extreme or non-finite input, for which only
// general properties of the text are checked.
class TestZahltext : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void realText_data()
    {
        QTest::addColumn<float>("x");
        QTest::addColumn<int>("breite");
        QTest::addColumn<int>("dezimalen");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("2.5") << 2.5f << 0 << 0 << "3";
        QTest::newRow("-2.5") << -2.5f << 0 << 0 << "-3";
        QTest::newRow("0.5") << 0.5f << 0 << 0 << "1";
        QTest::newRow("-0.5") << -0.5f << 0 << 0 << "-1";
        QTest::newRow("1.5") << 1.5f << 0 << 0 << "2";
        QTest::newRow("0.49") << 0.49f << 0 << 0 << "0";
        // The sign comes from the value before rounding: -0.3 rounds to 0 but keeps its minus,
        // while 0.3 and 0 give a plain "0".
        QTest::newRow("-0.3") << -0.3f << 0 << 0 << "-0";
        QTest::newRow("0.3") << 0.3f << 0 << 0 << "0";
        QTest::newRow("0") << 0.0f << 0 << 0 << "0";
        QTest::newRow("20") << 20.0f << 0 << 0 << "20";
        QTest::newRow("-20") << -20.0f << 0 << 0 << "-20";
        QTest::newRow("10000") << 10000.0f << 0 << 0 << "10000";
        QTest::newRow("-164.31") << -164.31f << 0 << 0 << "-164";
        QTest::newRow("width 5") << 20.0f << 5 << 0 << "   20";
        // The minus counts towards the width: "-20" has three characters, so two spaces fill it to
        // five.
        QTest::newRow("width 5, negative") << -20.0f << 5 << 0 << "  -20";
        // The width is a minimum, so a longer text is never cut.
        QTest::newRow("width shorter than text") << 12345.0f << 3 << 0 << "12345";
        // A float holds 0.125 exactly, so this is a true tie: 12.5 hundredths become 13. Rounding
        // halves to even would give 0.12.
        QTest::newRow("2 decimals, half up") << 0.125f << 0 << 2 << "0.13";
        QTest::newRow("2 decimals, half down") << -0.125f << 0 << 2 << "-0.13";
        QTest::newRow("3 decimals, whole") << 1.0f << 0 << 3 << "1.000";
        QTest::newRow("leading zero") << 0.0625f << 0 << 4 << "0.0625";
        QTest::newRow("negative, rounds to zero") << -0.001f << 0 << 1 << "-0.0";
        QTest::newRow("decimals and width") << 7.0f << 6 << 2 << "  7.00";
        // The float nearest to 1e30, written out in full. It is far beyond the 64-bit integer
        // range, so a detour through qint64 would fail here.
        QTest::newRow("1e30") << 1e30f << 0 << 0 << "1000000015047466219876688855040";
    }
    void realText()
    {
        QFETCH(float, x);
        QFETCH(int, breite);
        QFETCH(int, dezimalen);
        QFETCH(QString, erwartet);
        QCOMPARE(RealText(x, breite, dezimalen), erwartet);
    }

    void realTextOhneAbsturz_data()
    {
        // What these give is open; they must give some text.
        QTest::addColumn<float>("x");
        QTest::addColumn<int>("dezimalen");
        QTest::newRow("largest float") << std::numeric_limits<float>::max() << 0;
        QTest::newRow("largest float, many decimals") << -std::numeric_limits<float>::max() << 30;
        QTest::newRow("absurd decimals") << 1.0f << 1000;
        QTest::newRow("negative decimals") << 2.5f << -3;
        QTest::newRow("NaN") << std::numeric_limits<float>::quiet_NaN() << 0;
        QTest::newRow("+inf") << std::numeric_limits<float>::infinity() << 2;
        QTest::newRow("-inf") << -std::numeric_limits<float>::infinity() << 0;
        // About 1.4e-45, so even 30 decimals show only zeros, and the text must carry no minus.
        QTest::newRow("smallest denormal") << std::numeric_limits<float>::denorm_min() << 30;
    }
    void realTextOhneAbsturz()
    {
        QFETCH(float, x);
        QFETCH(int, dezimalen);
        const QString text = RealText(x, 0, dezimalen);
        QVERIFY(!text.isEmpty());
        // With width 0 there is nothing to pad.
        QVERIFY(!text.contains(QLatin1Char(' ')));
        // The sign is checked only for finite values; for NaN and the infinities the text is left
        // open.
        if (std::isfinite(x))
            QCOMPARE(text.startsWith(QLatin1Char('-')), x < 0);
    }

    void intText_data()
    {
        QTest::addColumn<qint64>("wert");
        QTest::addColumn<int>("breite");
        QTest::addColumn<QString>("erwartet");
        QTest::newRow("-5") << qint64(-5) << 0 << "-5";
        QTest::newRow("0") << qint64(0) << 0 << "0";
        QTest::newRow("200") << qint64(200) << 0 << "200";
        QTest::newRow("100000") << qint64(100000) << 0 << "100000";
        QTest::newRow("width 3") << qint64(7) << 3 << "  7";
        QTest::newRow("width 3, negative") << qint64(-7) << 3 << " -7";
        QTest::newRow("width shorter than text") << qint64(12345) << 3 << "12345";
        // Written as a subtraction because 2147483648 does not fit an int, so the literal alone
        // would have a wider type.
        QTest::newRow("smallest 32-bit") << qint64(-2147483647 - 1) << 0 << "-2147483648";
        // This value has no positive counterpart in qint64, so negating it to get the digits would
        // overflow.
        QTest::newRow("smallest 64-bit")
            << std::numeric_limits<qint64>::min() << 0 << "-9223372036854775808";
    }
    void intText()
    {
        QFETCH(qint64, wert);
        QFETCH(int, breite);
        QFETCH(QString, erwartet);
        QCOMPARE(IntText(wert, breite), erwartet);
    }
};

QTEST_GUILESS_MAIN(TestZahltext)
#include "test_zahltext.moc"
