// SPDX-License-Identifier: GPL-3.0-or-later
// Where a picture pixel and its one-pixel strokes fall among a finer screen's device pixels.
#include "modell/geraetepixel.h"

#include <QTest>
#include <cmath>

class TestGeraetepixel : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void geraetekante_data()
    {
        QTest::addColumn<int>("kante");
        QTest::addColumn<double>("faktor");
        QTest::addColumn<int>("geraet");
        QTest::newRow("factor 1") << 597 << 1.0 << 597;
        QTest::newRow("factor 3") << 60 << 3.0 << 180;
        QTest::newRow("negative") << -2 << 3.0 << -6;
        QTest::newRow("half way, 1.5") << 1 << 1.5 << 1;
        QTest::newRow("whole, 1.5") << 2 << 1.5 << 3;
        QTest::newRow("1.25") << 3 << 1.25 << 4;
    }
    void geraetekante()
    {
        QFETCH(int, kante);
        QFETCH(double, faktor);
        QTEST(Geraetekante(kante, faktor), "geraet");
    }

    // A stroke `faktor` device pixels wide, centred on the picture pixel's coordinate moved by
    // the offset, holds the centres of exactly that pixel's device pixels, none on its edges.
    // At whole factors: at others the pixels' blocks differ in width by one device pixel.
    void strichversatz_data()
    {
        QTest::addColumn<double>("faktor");
        for (const double f : {2.0, 3.0, 4.0})
            QTest::newRow(qPrintable(QString::number(f))) << f;
    }
    void strichversatz()
    {
        QFETCH(double, faktor);
        for (const int p : {0, 1, 7, 59, -3}) {
            const double mitte = (p + Strichversatz(faktor)) * faktor;
            const double von = mitte - faktor / 2;
            const double bis = mitte + faktor / 2;
            for (int k = Geraetekante(p, faktor) - 2; k < Geraetekante(p + 1, faktor) + 2; ++k) {
                const double c = k + 0.5;
                const bool eigen = k >= Geraetekante(p, faktor) && k < Geraetekante(p + 1, faktor);
                QVERIFY2(c != von && c != bis, qPrintable(QString::number(k)));
                QCOMPARE(c > von && c < bis, eigen);
            }
        }
    }

    void beiEinsKeinVersatz() { QCOMPARE(Strichversatz(1), 0.0); }
};

QTEST_GUILESS_MAIN(TestGeraetepixel)
#include "test_geraetepixel.moc"
