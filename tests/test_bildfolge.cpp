// SPDX-License-Identifier: GPL-3.0-or-later
// The frames of a replayed run and their colour tables, against values worked out by hand.
#include "modell/bildfolge.h"
#include "modell/farbtafel.h"

#include <QTest>

namespace {

// The default throw: 200 cm/s level, dt 0.1 s, the default picture's bounds. It ends when
// 490.5 t² reaches 270 cm, at t = 0.7419 s.
Laufwerte Standardwurf(int faktZeit)
{
    return {200, 0, 0.1f, faktZeit, 148, -135};
}

} // namespace

Q_DECLARE_METATYPE(Laufwerte)

class TestBildfolge : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void bildfolge_data()
    {
        QTest::addColumn<Laufwerte>("lauf");
        QTest::addColumn<int>("bewegt");
        QTest::addColumn<bool>("gekuerzt");
        // Frames every 0.04 s of motion up to 0.72 s.
        QTest::newRow("default throw") << Standardwurf(1) << 19 << false;
        // Every 0.004 s up to 0.740 s: 7.42 s on the screen.
        QTest::newRow("slow motion 10") << Standardwurf(10) << 186 << false;
        // 74 s on the screen: the frames stop at 60 s.
        QTest::newRow("slow motion 100, cut") << Standardwurf(100) << hoechstbilder << true;
        // Just under the cap: 59.4 s.
        QTest::newRow("slow motion 80") << Standardwurf(80) << 1484 << false;
        QTest::newRow("origin right of the picture: over at once")
            << Laufwerte{200, 0, 0.1f, 1, -10, -135} << 0 << false;
        // Thrown upwards at 300 cm/s: yU = 300 t - 490.5 t² falls to -270 at t = 1.108 s.
        QTest::newRow("upwards") << Laufwerte{0, 300, 0.1f, 1, 148, -135} << 28 << false;
        // The width ends it: x = 200 t reaches 2 · 50 cm at 0.5 s, after frame 12 at 0.48 s.
        QTest::newRow("ends by its width") << Laufwerte{200, 0, 0.1f, 1, 50, -135} << 13 << false;
    }
    void bildfolge()
    {
        QFETCH(Laufwerte, lauf);
        QFETCH(int, bewegt);
        QFETCH(bool, gekuerzt);
        const Bildfolge folge = BildfolgeZu(lauf);
        QCOMPARE(folge.bewegt, bewegt);
        QCOMPARE(folge.gekuerzt, gekuerzt);
        QCOMPARE(folge.bilder(), bewegt + 1);
    }

    // The frame times as the stopwatch would read them: screen time over the slow motion.
    void bildzeit_data()
    {
        QTest::addColumn<int>("bild");
        QTest::addColumn<int>("faktZeit");
        QTest::addColumn<float>("t");
        QTest::newRow("first") << 0 << 1 << 0.0f;
        QTest::newRow("one second") << 25 << 1 << 1.0f;
        QTest::newRow("slow motion 10") << 25 << 10 << 0.1f;
        QTest::newRow("at the cap") << hoechstbilder << 1 << 60.0f;
    }
    void bildzeit()
    {
        QFETCH(int, bild);
        QFETCH(int, faktZeit);
        QFETCH(float, t);
        QCOMPARE(Bildzeit(bild, faktZeit), t);
    }

    void faelligeBlitze_data()
    {
        QTest::addColumn<Laufwerte>("lauf");
        QTest::addColumn<float>("t");
        QTest::addColumn<int>("bisher");
        QTest::addColumn<int>("zahl");
        QTest::newRow("start: the marks at the origin") << Standardwurf(1) << 0.0f << 0 << 1;
        QTest::newRow("just before the second") << Standardwurf(1) << 0.099f << 0 << 1;
        QTest::newRow("at the second's own time") << Standardwurf(1) << 0.1f << 0 << 2;
        QTest::newRow("0.35 s") << Standardwurf(1) << 0.35f << 0 << 4;
        // The flash at 0.8 s would fall after the end at 0.742 s.
        QTest::newRow("after the end: 0 to 0.7 s") << Standardwurf(1) << 5.0f << 0 << 8;
        QTest::newRow("counting on") << Standardwurf(1) << 0.35f << 2 << 4;
        QTest::newRow("none drawn before stays so") << Standardwurf(1) << 0.35f << 6 << 6;
        QTest::newRow("over at once: none")
            << Laufwerte{200, 0, 0.1f, 1, -10, -135} << 1.0f << 0 << 0;
    }
    void faelligeBlitze()
    {
        QFETCH(Laufwerte, lauf);
        QFETCH(float, t);
        QFETCH(int, bisher);
        QFETCH(int, zahl);
        QCOMPARE(FaelligeBlitze(lauf, t, bisher), zahl);
    }

    void anzeigedauer_data()
    {
        QTest::addColumn<int>("bild");
        QTest::addColumn<int>("bilder");
        QTest::addColumn<int>("hundertstel");
        QTest::newRow("first of many") << 0 << 20 << 4;
        QTest::newRow("one before the last") << 18 << 20 << 4;
        QTest::newRow("last") << 19 << 20 << 200;
        QTest::newRow("the only one") << 0 << 1 << 200;
    }
    void anzeigedauer()
    {
        QFETCH(int, bild);
        QFETCH(int, bilder);
        QFETCH(int, hundertstel);
        QCOMPARE(Anzeigedauer(bild, bilder), hundertstel);
    }

    void farbtafel_data()
    {
        QTest::addColumn<int>("farben");
        QTest::addColumn<bool>("durchsichtig");
        QTest::addColumn<bool>("genau");
        QTest::addColumn<int>("bits");
        QTest::newRow("one colour") << 1 << false << true << 1;
        QTest::newRow("two") << 2 << false << true << 1;
        QTest::newRow("three") << 3 << false << true << 2;
        QTest::newRow("five") << 5 << false << true << 3;
        QTest::newRow("129") << 129 << false << true << 8;
        QTest::newRow("255 and unchanged") << 255 << true << true << 8;
        QTest::newRow("256") << 256 << false << true << 8;
        QTest::newRow("256 and unchanged") << 256 << true << false << 8;
        QTest::newRow("257") << 257 << false << false << 8;
    }
    void farbtafel()
    {
        QFETCH(int, farben);
        QFETCH(bool, durchsichtig);
        QFETCH(bool, genau);
        QFETCH(int, bits);
        QCOMPARE(Farbtafelwahl(farben, durchsichtig) == Farbtafelart::Genau, genau);
        QCOMPARE(Farbbits(farben + (durchsichtig ? 1 : 0)), bits);
    }
};

QTEST_GUILESS_MAIN(TestBildfolge)
#include "test_bildfolge.moc"
