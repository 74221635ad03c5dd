// SPDX-License-Identifier: GPL-3.0-or-later
// The spot a held button places: a quarter of the mouse's way from the press, kept on the
// picture.
#include "modell/feinzeiger.h"

#include <QTest>

// Qt Test runs feinpunkt once for each row that feinpunkt_data adds, so a new case needs only a
// new row.
class TestFeinzeiger : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void feinpunkt_data()
    {
        // QFETCH finds columns by name and type, so both must match there.
        QTest::addColumn<QPointF>("druck");
        QTest::addColumn<QPointF>("verschiebung");
        QTest::addColumn<QPointF>("punkt");

        // On a 4000 x 3000 photo.
        QTest::newRow("nicht bewegt")
            << QPointF(1234.5, 876.25) << QPointF() << QPointF(1234.5, 876.25);
        QTest::newRow("ein Viertel")
            << QPointF(1000, 1000) << QPointF(7, -14) << QPointF(1001.75, 996.5);
        QTest::newRow("Bruchteile")
            << QPointF(10.5, 20.5) << QPointF(1, 0.5) << QPointF(10.75, 20.625);
        QTest::newRow("links oben gehalten")
            << QPointF(2, 3) << QPointF(-100, -100) << QPointF(0, 0);
        // 3990 + 25 and 2995 + 25 overshoot; the limit is the full size itself, not one less.
        QTest::newRow("rechts unten gehalten")
            << QPointF(3990, 2995) << QPointF(100, 100) << QPointF(4000, 3000);
        // Each axis is held by itself: 3999 + 10 stops at 4000, while 100 + 10 stays 110.
        QTest::newRow("nur eine Richtung gehalten")
            << QPointF(3999, 100) << QPointF(40, 40) << QPointF(4000, 110);
    }
    void feinpunkt()
    {
        QFETCH(QPointF, druck);
        QFETCH(QPointF, verschiebung);
        QFETCH(QPointF, punkt);
        QCOMPARE(Feinpunkt(druck, verschiebung, QSizeF(4000, 3000)), punkt);
    }
};

// Plain point arithmetic needs no window system.
QTEST_GUILESS_MAIN(TestFeinzeiger)
#include "test_feinzeiger.moc"
