// SPDX-License-Identifier: GPL-3.0-or-later
// The timer: interval 0 is stopped, and a start the system refuses leaves it stopped.
#include "hilfsmittel/zeitgeber.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTest>

namespace {

// Lets the event loop run for a few milliseconds, so due timers can fire.
void Drehe(int ms)
{
    const QDeadlineTimer ende(ms);
    while (!ende.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

} // namespace

class TestZeitgeber : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void zeitgeber()
    {
        Zeitgeber z(nullptr);
        QSignalSpy ticks(&z, &Zeitgeber::tick);
        // Interval 0 is stopped, not "every turn of the event loop".
        QVERIFY(z.setzeIntervall(0));
        Drehe(10);
        QCOMPARE(ticks.size(), 0);

        QVERIFY(z.setzeIntervall(1));
        QCOMPARE(z.intervall(), 1);
        QTRY_VERIFY(ticks.size() >= 2);

        QVERIFY(z.setzeIntervall(0));
        QCOMPARE(z.intervall(), 0);
        ticks.clear();
        Drehe(10);
        QCOMPARE(ticks.size(), 0);
    }

    void zeitgeberOhneSystemtimer()
    {
        Zeitgeber z(nullptr);
        QSignalSpy ticks(&z, &Zeitgeber::tick);
        QVERIFY(z.setzeIntervall(5));
        // A start that fails, even one that left the timer half running.
        z.starten = [](QTimer& t, int ms) {
            t.start(ms);
            return false;
        };
        QVERIFY(!z.setzeIntervall(1));
        QCOMPARE(z.intervall(), 0);
        ticks.clear();
        Drehe(15);
        QCOMPARE(ticks.size(), 0);
    }
};

QTEST_MAIN(TestZeitgeber)
#include "test_zeitgeber.moc"
