// SPDX-License-Identifier: GPL-3.0-or-later
// An arrow's shape: its head at most a third of it, none on an arrow shorter than a head.
#include "modell/pfeilform.h"

#include <QLineF>
#include <QTest>

class TestPfeilform : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void form_data()
    {
        QTest::addColumn<QPointF>("bis");
        QTest::addColumn<double>("kopf"); // how long the head is; 0 none
        // A head 9 long and 7 wide, from (10, 20).
        QTest::newRow("long") << QPointF(10, 60) << 9.0;
        QTest::newRow("three heads") << QPointF(37, 20) << 9.0;
        QTest::newRow("shorter: a third") << QPointF(10 - 12, 20) << 4.0;
        QTest::newRow("a head long") << QPointF(10 + 5.4, 20 - 7.2) << 3.0;
        QTest::newRow("shorter than a head") << QPointF(10, 28) << 0.0;
        QTest::newRow("none at all") << QPointF(10, 20) << 0.0;
    }
    void form()
    {
        QFETCH(QPointF, bis);
        QFETCH(double, kopf);
        const QPointF von(10, 20);
        const Pfeilform f = PfeilformFuer(von, bis, 9, 7);
        QCOMPARE(f.kopf.has_value(), kopf > 0);
        if (!f.kopf) {
            QCOMPARE(f.schaftende, bis);
            return;
        }
        const auto& [spitze, links, rechts] = *f.kopf;
        QCOMPARE(spitze, bis);
        QVERIFY(qFuzzyCompare(QLineF(f.schaftende, bis).length(), kopf));
        QVERIFY(qFuzzyCompare(QLineF(links, rechts).length(), kopf * 7 / 9));
        QVERIFY(qFuzzyIsNull(QLineF(f.schaftende, (links + rechts) / 2).length()));
        // The base stands across the arrow.
        const QPointF quer = rechts - links;
        const QPointF laengs = bis - von;
        QVERIFY(std::abs(quer.x() * laengs.x() + quer.y() * laengs.y()) < 1e-9);
    }
};

QTEST_GUILESS_MAIN(TestPfeilform)
#include "test_pfeilform.moc"
