// SPDX-License-Identifier: GPL-3.0-or-later
// The frames of a filmed throw as plain values: the marked stretch, every n-th frame and its
// interval, slow motion, and the strobe picture's rule on the pixels.
#include "modell/filmstrecke.h"

#include <QTest>

class TestFilmstrecke : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void strecke()
    {
        const Filmstrecke ganz{0, 9};
        QCOMPARE(MitAnfang(ganz, 3), (Filmstrecke{3, 9}));
        QCOMPARE(MitEnde(ganz, 6), (Filmstrecke{0, 6}));
        // Past the other end, that end follows.
        QCOMPARE(MitAnfang({2, 5}, 7), (Filmstrecke{7, 7}));
        QCOMPARE(MitEnde({4, 8}, 1), (Filmstrecke{1, 1}));
        QCOMPARE((Filmstrecke{3, 7}).laenge(), 5);
        QCOMPARE(JedesNte({2, 11}, 3), (QList<int>{2, 5, 8, 11}));
        QCOMPARE(JedesNte({2, 10}, 3), (QList<int>{2, 5, 8}));
        QCOMPARE(JedesNte({4, 4}, 5), QList<int>{4});
        QCOMPARE(JedesNte({0, 4}, 0), QList<int>());
        QCOMPARE(Verteilt({0, 100}, 5), (QList<int>{0, 25, 50, 75, 100}));
        QCOMPARE(Verteilt({3, 5}, 9), (QList<int>{3, 4, 5}));
        QCOMPARE(Verteilt({6, 6}, 9), QList<int>{6});
    }

    void abstand_data()
    {
        QTest::addColumn<double>("fps");
        QTest::addColumn<int>("faktor");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("abstand"); // of that n
        QTest::newRow("30 fps") << 30.0 << 1 << 3 << 0.1;
        QTest::newRow("25 fps") << 25.0 << 1 << 3 << 0.12;
        QTest::newRow("60 fps") << 60.0 << 1 << 6 << 0.1;
        // 240 frames a second played at 30: filmed eight times faster than it plays.
        QTest::newRow("Zeitlupe 8") << 30.0 << 8 << 24 << 0.1;
        QTest::newRow("4 fps") << 4.0 << 1 << 1 << 0.25;
    }
    void abstand()
    {
        QFETCH(double, fps);
        QFETCH(int, faktor);
        QFETCH(int, n);
        QFETCH(double, abstand);
        QList<double> zeiten;
        for (int i = 0; i < 200; ++i)
            zeiten.append(i / fps);
        const Filmstrecke s{10, 150};
        QCOMPARE(NaechstesN(zeiten, s, faktor), n);
        QVERIFY(std::abs(Bildabstand(zeiten, s, faktor, n) - abstand) < 1e-9);
        QCOMPARE(Aufnahmezeit(1.5, faktor), 1.5 / faktor);
        // A stretch of one frame has no interval; n stays within the stretch.
        QCOMPARE(Bildabstand(zeiten, {5, 5}, faktor, 3), 0.0);
        QCOMPARE(NaechstesN(zeiten, {5, 5}, faktor), 1);
        QCOMPARE(NaechstesN(zeiten, {5, 6}, faktor), 1);
    }

    // The background is each pixel's median; the ball's pixels near its point, where they
    // differ from it, lie over it; everything else stays the background.
    void stroboskop()
    {
        const auto bild = [](Pixel farbe) { return Pixelbild{6, 4, QList<Pixel>(24, farbe)}; };
        const Pixel grau = 0xff808080, weiss = 0xffffffff, rot = 0xffff0000;
        QList<Pixelbild> bilder{bild(grau), bild(grau), bild(grau)};
        bilder[0].pixel[1] = weiss;       // the ball at (1, 0) in frame 0
        bilder[1].pixel[4] = weiss;       // at (4, 0) in frame 1
        bilder[2].pixel[13] = 0xff848080; // a little noise at (1, 2)
        const Pixelbild grund = Hintergrund(bilder);
        QCOMPARE(grund.pixel, QList<Pixel>(24, grau));
        // Per channel: the median of red, green and blue each.
        QCOMPARE(Hintergrund({bild(0xff102030), bild(0xff301020), bild(0xff203010)}).pixel[0],
                 Pixel(0xff202020));
        QCOMPARE(Hintergrund({bild(grau), Pixelbild{5, 4, QList<Pixel>(20, grau)}}).pixel,
                 QList<Pixel>());

        Pixelbild strobo = grund;
        LegeBallAuf(strobo, bilder[0], grund, {1.5, 0.5}, 2);
        bilder[1].pixel[0] = rot; // far from frame 1's ball: not taken
        LegeBallAuf(strobo, bilder[1], grund, {4.5, 0.5}, 2);
        LegeBallAuf(strobo, bilder[2], grund, {1.5, 2.5}, 2); // below the threshold
        QList<Pixel> erwartet(24, grau);
        erwartet[1] = weiss;
        erwartet[4] = weiss;
        QCOMPARE(strobo.pixel, erwartet);
        // A point outside the frame changes nothing.
        LegeBallAuf(strobo, bilder[1], grund, {-50, 90}, 2);
        QCOMPARE(strobo.pixel, erwartet);
    }
};

QTEST_GUILESS_MAIN(TestFilmstrecke)
#include "test_filmstrecke.moc"
