// SPDX-License-Identifier: GPL-3.0-or-later
// A value with its uncertainty: two significant digits of the error, the value to match.
#include "modell/messangabe.h"

#include <QTest>
#include <cmath>
#include <limits>

// Checks that a value and its error come out rounded at the same decimal place, which the error
// sets by its first two significant digits. The rows of text_data run through Messangabetext in
// German; the second slot covers English notation and calls Unsicherheitsstellen, which gives that
// place, directly.
class TestMessangabe : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void text_data()
    {
        QTest::addColumn<double>("wert");
        QTest::addColumn<double>("fehler");
        QTest::addColumn<QString>("text");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        QTest::newRow("angle") << 50.1834 << 0.147 << QStringLiteral("50,18 ± 0,15");
        QTest::newRow("gravity") << 979.64 << 5.83 << QStringLiteral("979,6 ± 5,8");
        QTest::newRow("photo fit, once 50,2 ± 0,0")
            << 50.03 << 0.012 << QStringLiteral("50,030 ± 0,012");
        // Three places would give 0,100 with three significant digits, so one place is dropped and
        // the value follows.
        QTest::newRow("carry into a third digit")
            << 1.23456 << 0.0996 << QStringLiteral("1,23 ± 0,10");
        QTest::newRow("exactly 10") << 12.345 << 10.0 << QStringLiteral("12 ± 10");
        QTest::newRow("hundreds") << 123456.0 << 1234.0 << QStringLiteral("123500 ± 1200");
        QTest::newRow("value rounds to zero") << -0.004 << 0.5 << QStringLiteral("0,00 ± 0,50");
        QTest::newRow("negative value") << -66.314 << 2.04 << QStringLiteral("-66,3 ± 2,0");
        QTest::newRow("half away from zero") << 2.3455 << 0.012 << QStringLiteral("2,346 ± 0,012");
        QTest::newRow("tiny noise") << 0.5 << 3e-6 << QStringLiteral("0,5000000 ± 0,0000030");
        QTest::newRow("exact data") << 200.0 << 2e-13 << QStringLiteral("200,0 ± 0,0");
        // 7.25 is an exact tie in binary, so 7,3 shows rounding away from zero; rounding to even
        // would give 7,2.
        QTest::newRow("zero") << 7.25 << 0.0 << QStringLiteral("7,3 ± 0,0");
        QTest::newRow("undetermined") << 250.04 << nan << QStringLiteral("250,0 ± –");
        QTest::newRow("infinite") << 3.0 << double(INFINITY) << QStringLiteral("3,0 ± –");
    }
    void text()
    {
        QFETCH(double, wert);
        QFETCH(double, fehler);
        QFETCH(QString, text);
        // The 1 matches the single decimal shown where the error sets no place: zero, NaN,
        // infinite or as small as 2e-13.
        const Messangabe a = Messangabetext(wert, fehler, 1, QLocale(QLocale::German));
        QCOMPARE(a.wert + QStringLiteral(" ± ") + a.unsicherheit, text);
    }

    // English notation, and the place reached from either side of a power of ten.
    void englischUndStellen()
    {
        const Messangabe a = Messangabetext(979.64, 5.83, 1, QLocale(QLocale::English));
        QCOMPARE(a.wert, QStringLiteral("979.6"));
        QCOMPARE(a.unsicherheit, QStringLiteral("5.8"));
        QCOMPARE(Unsicherheitsstellen(0.1), 2);
        QCOMPARE(Unsicherheitsstellen(0.0999), 2);
        QCOMPARE(Unsicherheitsstellen(0.09949), 3);
        // 99.6 rounds to 100, whose second digit is the tens, hence -1.
        QCOMPARE(Unsicherheitsstellen(99.6), -1);
        // Two digits of 1e-30 would need 31 places; the result stops at 12.
        QCOMPARE(Unsicherheitsstellen(1e-30), 12);
    }
};

QTEST_APPLESS_MAIN(TestMessangabe)
#include "test_messangabe.moc"
