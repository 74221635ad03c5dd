// SPDX-License-Identifier: GPL-3.0-or-later
// The stopwatch, on the test clock and on the steady clock.
#include "hilfsmittel/stoppuhr.h"
#include "testhilfe.h"

#include <QTest>

// Starts and reads the stopwatch and checks both the elapsed seconds and the global tick counts
// behind them. Those globals outlive a single test, so they are zeroed before each one. Most tests
// put a settable clock in place first and move it by hand, which makes exact comparisons possible;
// the last runs without it and checks just order and rough bounds.
class TestStoppuhr : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void init()
    {
        // A frequency of 0 stands for a watch not yet started: reading it then gives 0 and leaves
        // the frequency at 0.
        UhrFrequenz = 0;
        UhrStart = 0;
        UhrJetzt = 0;
    }

    void vorDemStartNull()
    {
        Testuhr uhr;
        uhr.stelle(3);
        QCOMPARE(Laufzeit(), 0.0f);
        QCOMPARE(UhrFrequenz, std::int64_t(0));
    }

    void zaehltVomStartAn()
    {
        Testuhr uhr;
        uhr.stelle(2.5);
        StarteUhr();
        // With 1000000000 ticks per second a tick is a nanosecond, so 2.5 s is tick 2500000000.
        QCOMPARE(UhrFrequenz, std::int64_t(1000000000));
        QCOMPARE(UhrStart, std::int64_t(2500000000));
        QCOMPARE(Laufzeit(), 0.0f);
        QCOMPARE(UhrJetzt, std::int64_t(2500000000));

        uhr.stelle(2.75);
        QCOMPARE(Laufzeit(), 0.25f);
        QCOMPARE(UhrJetzt, std::int64_t(2750000000));
        // Reading does not restart it.
        QCOMPARE(UhrStart, std::int64_t(2500000000));
        QCOMPARE(Laufzeit(), 0.25f);
    }

    void nieRueckwaerts()
    {
        Testuhr uhr;
        StarteUhr();
        float vorher = Laufzeit();
        // 0.003 comes twice because an unchanged clock must give an equal reading, not a smaller
        // one.
        for (double s : {1e-9, 1e-6, 0.003, 0.003, 1.0, 10.0, 10.000001, 3600.0}) {
            uhr.stelle(s);
            const float jetzt = Laufzeit();
            QVERIFY2(jetzt >= vorher, qPrintable(QString::number(s)));
            vorher = jetzt;
        }
        // A float still tells microseconds apart after 10 s.
        uhr.stelle(10);
        // Between 8 and 16 a float steps by 2^-20, about 0.95 microseconds, so 2 microseconds more
        // must show.
        const float zehn = Laufzeit();
        uhr.stelle(10.000002);
        QVERIFY(Laufzeit() > zehn);
    }

    void zweiterStartZaehltVonNull()
    {
        Testuhr uhr;
        StarteUhr();
        uhr.stelle(7);
        QCOMPARE(Laufzeit(), 7.0f);
        StarteUhr();
        QCOMPARE(UhrStart, std::int64_t(7000000000));
        QCOMPARE(Laufzeit(), 0.0f);
        uhr.stelle(7.5);
        QCOMPARE(Laufzeit(), 0.5f);
    }

    void stetigeUhr()
    {
        StarteUhr();
        QVERIFY(UhrFrequenz > 0);
        const float a = Laufzeit();
        const float b = Laufzeit();
        QVERIFY(a >= 0);
        QVERIFY(b >= a);
        // Nothing here takes anywhere near a minute.
        QVERIFY(b < 60);
    }
};

QTEST_MAIN(TestStoppuhr)
#include "test_stoppuhr.moc"
